#include <functional>
#include <optional>
#include <string>

#include "base/errors/Error.h"
#include "engine/runtime/Application.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "playtest/play/RelaunchReferee.h"
#include "playtest/play/Sight.h"
#include "support/LevelTest.h"

namespace Playtest {
namespace {

/// The shipped level, quit on its start screen and started again on the same data folder, under the referee's eye.
class RelaunchRefereeTest : public Testing::LevelTest {
protected:
    std::optional<int> Ledger() {
        if (web.Backend().Players().empty()) return std::nullopt;
        return web.Balance();
    }

    /// Quits on a start screen with money and Kovits shown, and starts again after `between` has had its way with the
    /// data folder. Gives the referee's complaint; empty when it has none.
    std::string QuitAndStartAgain(const std::function<void()>& between) {
        Preferences::SetInt("money", 420);
        Open(3);
        web.Backend().Grant(web.Player(), 25);
        Tovarin::RefreshKovitsAmount();
        if (!RunUntil([&] { return Sight::KovitsShown() == web.Balance(); }))
            throw Base::Error("the Kovits never show");
        referee.Remember();
        Engine::Application::Quit();
        Frames();
        Restart();
        between();
        referee.Relaunched();

        Scenes::Load(kLevelScene);
        try {
            if (!RunUntil([&] { return sight.Look(), referee.Check(sight, Ledger()); }, 120)) return "never checked";
            if (!RunUntil([&] { return referee.Check(sight, Ledger()), !referee.WatchesKovits(); })) {
                return "the Kovits never show";
            }
        } catch (const Base::Error& error) {
            return error.Message();
        }
        return {};
    }

    Sight sight;
    RelaunchReferee referee;
};

TEST_F(RelaunchRefereeTest, AllThatIsKeptPasses) {
    EXPECT_EQ(QuitAndStartAgain([] {}), "");
}

TEST_F(RelaunchRefereeTest, ARestartThatLosesWhatWasKeptFailsTheRun) {
    struct Loss {
        std::function<void()> between;
        std::string complaint;
    };
    const Loss losses[] = {
        {[&] {
             // The kept copy of the balance, which the app shows when the backend's answer fails.
             std::string wallet = Preferences::GetString("Wallet");
             const std::size_t from = wallet.find("\"rubyCredits\":") + 14;
             wallet.replace(from, wallet.find(',', from) - from, "9999");
             Preferences::SetString("Wallet", wallet);
             web.Traffic().DecideWith([](const Sandbox::WebCall& call) {
                 return call.name == "GetWallet" ? Sandbox::Fault::Unavailable() : Sandbox::Fault{};
             });
         },
         "after the restart 9999 Kovits are shown; before it 25 were shown and 25 kept, and the ledger holds 25"},
        {[] { Preferences::SetInt("money", 0); }, "the restart changed the saved money from 420 to 0"},
        {[] { Preferences::SetInt("current_level", 1); }, "the restart changed the saved level from 3 to 1"},
        {[] { Preferences::DeleteKey("privacy_policy_accepted"); },
         "the restart asks again for the consent given before"},
    };
    for (const Loss& loss : losses) {
        EXPECT_EQ(QuitAndStartAgain(loss.between), loss.complaint);
        web.Traffic().Heal();
        Restart();
    }
}

}  // namespace
}  // namespace Playtest
