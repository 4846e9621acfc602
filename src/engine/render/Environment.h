#pragma once

#include "engine/render/Light.h"
#include "engine/render/WorldView.h"
#include "engine/scene/Component.h"

namespace Engine {

/// A scene's light, sky and fog. Without one, their defaults hold.
class Environment final : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    Light light;
    Sky sky;
    Fog fog;

    DESCRIBE(Environment, (Component), light, sky, fog)
};

}  // namespace Engine
