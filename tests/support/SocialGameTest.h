#pragma once

#include <filesystem>

#include "core/services/backend/ICloudLeaderboards.h"
#include "core/services/backend/IFacebookCloudAuthentication.h"
#include "support/BackendAppTest.h"
#include "support/SocialGame.h"

namespace Testing {

/// The app of a game that lists the social login and the leaderboards, not yet booted.
class SocialGameTest : public BackendAppTest {
protected:
    SocialGameTest() {
        for (const ModuleLink& link : SocialGame::ModuleLinks()) listed.push_back(link);
        SocialGame::AddAssets();
    }

    static auto& Social() { return Get<VantorFramework::Core::IFacebookCloudAuthentication>(); }
    static auto& SignIn() { return Get<SocialGame::SignIn>(); }
    static auto& Scores() { return *Engine::Resources::Load<SocialGame::Scores>("Scores"); }
    static auto Boards() { return Get<VantorFramework::Core::ICloudLeaderboards>().GetLeaderboards(); }

    /// Starts the app with an empty data folder, and so as a new player, against the same backend.
    void BootOnAnotherDevice() {
        runtime.reset();
        std::filesystem::remove_all(dataFolder.Path());
        Restart();
        SocialGame::AddAssets();
        Boot();
    }
};

}  // namespace Testing
