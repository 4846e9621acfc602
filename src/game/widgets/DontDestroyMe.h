#pragma once

#include "engine/scene/Component.h"
#include "game/Game.h"

/// Lets its object survive scene loads.
class DontDestroyMe final : public Component {
public:
    void OnCreate() override { Owner().KeepAcrossLoads(); }

private:
    DESCRIBE(DontDestroyMe, (Component))
};
