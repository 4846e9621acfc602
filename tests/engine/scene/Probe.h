#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/scene/Transform.h"
#include "support/EngineTest.h"

namespace Engine {

/// Writes each hook it gets to the run's trace as "<object>.<hook> ", then does what the test set for that hook.
class Probe : public Component {
public:
    struct Trace {
        std::string text;
    };

    static Probe& Create(std::string name, Transform* parent = nullptr) {
        return SceneObject::Create(std::move(name), parent).AddComponent<Probe>();
    }
    static std::string TakeTrace() { return std::exchange(RunState<Trace>().text, {}); }

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFrame() override { Note("frame"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    void Note(const std::string& hook) {
        RunState<Trace>().text += Owner().Name() + "." + hook + " ";
        if (const auto reaction = on.find(hook); reaction != on.end()) reaction->second();
    }

    std::map<std::string, std::function<void()>> on;

    DESCRIBE(Probe, (Component))
};

}  // namespace Engine
