/*
 * Checks how long a session ticket lasts, first through a logged-in player and then on a database
 * file whose sessions table holds no age. An ended ticket stays ended, and only a new login gives
 * access again, to the same player for the same device.
 */
#include "base/crypto/Digests.h"
#include "base/crypto/Encodings.h"
#include "engine/runtime/Application.h"
#include "sandbox/backend/BackendFixture.h"

namespace Sandbox {
namespace {

using SessionsTest = BackendFixture;

constexpr std::int64_t kDay = 24 * 60 * 60;
// With its quotes, because it is compared with the raw JSON that the call returns.
constexpr char kEnded[] = R"("NotAuthenticated")";

std::string Data(const WirePlayer& player) {
    return player.Call("GetUserData", "{}");
}

TEST_F(SessionsTest, ATicketEndsAtItsAgeOnTheBackendsClockAndALoginOpensAnother) {
    // The last second of the day still counts; at exactly one day the ticket has ended.
    clock->Advance(kDay - 1);
    EXPECT_EQ(Data(player), R"({"Data":{}})");
    clock->Advance(1);
    EXPECT_EQ(Data(player), kEnded);
    EXPECT_EQ(player.Run("GetWallet", "{}"), "") << "nor can it run a function";

    const WirePlayer again(web.Services(), "first device");
    EXPECT_EQ(again.id, player.id);
    EXPECT_EQ(Data(player), kEnded) << "a new login brings no old ticket back";
    EXPECT_EQ(again.Run("GetWallet", "{}"), R"({"country":"US","rubyCredits":0,"version":0})");

    // The lifetime applies to tickets already open: this one was given out before the change and
    // still ends 60 seconds after its login.
    web.Backend().SetTicketLifetime(60);
    clock->Advance(59);
    EXPECT_EQ(Data(again), R"({"Data":{}})");
    clock->Advance(1);
    EXPECT_EQ(Data(again), kEnded);
}

TEST(SessionsUpgradeTest, AFileFromBeforeTicketsAgedEndsItsTicketsAndOpensNewOnes) {
    const Testing::TempFolder folder;
    const auto file = folder / "backend.sqlite";
    // The database is a temporary that is gone at the end of this statement, before the backend
    // opens the same file.
    Engine::Database(file, [](Engine::Database& old) {
        old.ExecuteScript(
            "CREATE TABLE sessions (id INTEGER PRIMARY KEY, digest TEXT UNIQUE, player TEXT, title TEXT)");
        old.Execute("INSERT INTO sessions (digest, player, title) VALUES (?, 'P', 'SANDBOX')",
                    {Base::ToHex(Base::Sha1("old ticket"))});
    });

    // A fixed time and a constant random source, so the old ticket is not refused because time
    // went by during the test.
    Backend backend(file, BackendSettings::Load(Engine::Application::AssetsFolder() / "sandbox"),
                    {[] { return std::int64_t{1'800'000'000}; }, [] { return std::uint64_t{7}; }});
    const auto send = [&](const char* operation, const std::string& ticket, const std::string& body) {
        return backend.Handle(operation, {"POST", "", {{"X-Authorization", ticket}}, body});
    };
    EXPECT_EQ(ValueAt(send("GetUserData", "old ticket", "{}").body, "errorCode"), 1074);

    // The login is sent with an empty ticket, and the one it returns must work on the upgraded
    // file.
    const auto login = send("LoginWithCustomID", "", R"({"TitleId":"SANDBOX","CustomId":"c","CreateAccount":true})");
    const auto ticket = ValueAt<std::string>(login.body, "data/SessionTicket");
    EXPECT_EQ(send("GetUserData", ticket, "{}").status, 200);
}

}  // namespace
}  // namespace Sandbox
