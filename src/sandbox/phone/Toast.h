#pragma once

#include <string>

#include "base/lifetime/Ref.h"
#include "engine/runtime/RunState.h"

namespace Engine {
class CanvasGroup;
class Text;
}  // namespace Engine

namespace Sandbox {

/// The phone's passing message, reached with `RunState<Toast>()`. It lies above the app and its ads, lets the pointer
/// through, and runs on real time, so also while the app is paused.
class Toast final : public Engine::Subsystem {
public:
    static constexpr float kSeconds = 3.5f;

    /// Replaces the message on show. Both texts are shown as they stand.
    void Show(std::string headline, std::string detail);

    void OnHostFrame() override;

private:
    void Build();

    Base::Ref<Engine::CanvasGroup> panel_;
    Base::Ref<Engine::Text> headline_;
    Base::Ref<Engine::Text> detail_;
    double shownAt_ = 0;
};

}  // namespace Sandbox
