/*
 * Runs the sandbox server as a separate process and calls it over HTTP, from the app, from the
 * curl program and from several threads at once. SetUp starts the server and logs in, and the
 * ticket it gets goes along with the calls that follow. The tests then compare wallet balances,
 * error answers and exit statuses. The server's folder outlives a restart, so a test can check
 * what was kept.
 */
#include <atomic>
#include <csignal>
#include <fstream>
#include <thread>

#include "core/services/rewards/IWalletManager.h"
#include "engine/net/CurlTransport.h"
#include "engine/runtime/RunState.h"
#include "sandbox/phone/Phone.h"
#include "services/backend/login/PlayfabConfig.h"
#include "support/AppTest.h"
#include "support/JsonPath.h"
#include "support/LoopbackServer.h"
#include "support/Process.h"

namespace {

using testing::HasSubstr;
using Testing::JsonAt;
using Testing::Process;
using Testing::ValueAt;

constexpr char kLogin[] = R"({"TitleId":"SANDBOX","CustomId":"device","CreateAccount":true})";
constexpr char kGetWallet[] = R"({"FunctionName":"GetWallet","FunctionParameter":{}})";
constexpr char kEarn25[] = R"({"FunctionName":"CompleteOfferWallAction"})";
// The parameter is JSON text inside a JSON string here, while the wallet request passes a plain
// object.
constexpr char kSpend2[] = R"({"FunctionName":"SpendKovits","FunctionParameter":"{\"amount\":2}"})";

struct SandboxProgramThreadTest : Testing::AppTest {
    Testing::TempFolder serverFolder;
    std::optional<Process> server;
    std::string url;
    std::string ticket;

    /// Kills the server that is running.
    void StartServer() {
        // Port 0 lets the system pick a free one, so the real address has to be read from the
        // greeting. The folder stays the same from one start to the next.
        server.emplace(std::vector<std::string>{"morvane-sandbox", "--port", "0", "--data-dir", serverFolder.Path()});
        const std::string greeting = server->ReadLine();
        ASSERT_THAT(greeting, testing::StartsWith("Listening on http://127.0.0.1:"));
        url = greeting.substr(greeting.find("http"));
    }

    void SetUp() override {
        StartServer();
        ticket = ValueAt<std::string>(Post("LoginWithCustomID", kLogin), "data/SessionTicket");
    }

    std::string Post(const std::string& operation, const std::string& body) const {
        // A new connection for each call, so threads that post at the same time share none.
        Engine::CurlTransport connection;
        return Testing::Exchange(connection,
                                 {"POST", url + "/Client/" + operation, {{"X-Authorization", ticket}}, body})
            .body;
    }

    std::string Run(const char* function) const {
        return JsonAt(Post("ExecuteCloudScript", function), "data/FunctionResult");
    }

    std::string Curl(const std::string& operation, std::vector<std::string> options) const {
        // The proxy option keeps curl from sending loopback calls through a proxy named in the
        // environment.
        options.insert(options.begin(), {"curl", "-s", "--noproxy", "*", url + "/Client/" + operation, "-H",
                                         "X-Authorization: " + ticket});
        return Process(options).ReadAll();
    }
};

TEST_F(SandboxProgramThreadTest, TheAppAndCurlReachTheSameWallet) {
    ticket = ValueAt<std::string>(Curl("LoginWithCustomID", {"--json", kLogin}), "data/SessionTicket");
    Curl("ExecuteCloudScript", {"--json", kEarn25});
    EXPECT_EQ(ValueAt(Curl("ExecuteCloudScript", {"--json", kGetWallet}), "data/FunctionResult/rubyCredits"), 25);

    web.Connect(url + "/");
    ListBackendModules();
    // The app is given the device id that kLogin uses, so it signs in to the account that curl has
    // just credited. This has to be in place before Boot.
    Engine::RunState<Sandbox::Phone>().settings.editor = true;
    Engine::Resources::Load<VantorFramework::Playfab::PlayfabConfig>("Configs/PlayfabConfig")->debugEditorDeviceId =
        "device";
    Boot();
    EXPECT_EQ(Get<VantorFramework::Core::IWalletManager>().Credits().Value(), 25);

    server->Signal(SIGTERM);
    EXPECT_EQ(server->ReadAll(), "");
    EXPECT_EQ(server->Wait(), 0);
}

TEST_F(SandboxProgramThreadTest, ItRefusesHostileBodiesAndKeepsServing) {
    const std::string huge = serverFolder / "huge.json";
    // A valid call followed by 3,145,728 spaces is still valid JSON, so only its size can get it
    // refused. The chunked case sends the same body without announcing its length.
    std::ofstream(huge) << kEarn25 << std::string(3 << 20, ' ');
    const std::vector<std::string> cases[] = {
        {"--json", "@" + huge},       {"--json", "@" + huge, "-H", "Transfer-Encoding: chunked"},
        {"--json", "{\"Func"},        {"-F", "FunctionName=CompleteOfferWallAction"},
        {"-X", "PUT", "-d", kEarn25}, {"-X", "GET"},
    };
    for (const auto& options : cases) {
        EXPECT_EQ(JsonAt(Curl("ExecuteCloudScript", options), "error"), R"("InvalidRequest")") << options.back();
    }
    // Several of the refused bodies ask for credits; a balance of 0 shows that none of them was
    // carried out.
    EXPECT_EQ(ValueAt(Run(kGetWallet), "rubyCredits"), 0);
}

TEST_F(SandboxProgramThreadTest, SpendsAtOnceNeverOverdrawAndAKillLosesNoAnsweredCall) {
    Run(kEarn25);
    std::atomic<int> accepted = 0;
    std::vector<std::jthread> connections;
    // Five threads try 6 spends of 2 each, 60 in all against a balance of 25. Twelve fit, which
    // takes 24 and leaves 1.
    for (int index = 0; index < 5; ++index) {
        connections.emplace_back([&] {
            for (int spend = 0; spend < 6; ++spend) accepted += JsonAt(Run(kSpend2), "code") == "200";
        });
    }
    // Destroying the threads joins them, so the count is final when it is read.
    connections.clear();
    EXPECT_EQ(accepted, 12);

    // Replaces the running server by a new one on the same folder. The old ticket is still sent,
    // so the login has to survive the kill as well as the balance.
    StartServer();
    EXPECT_EQ(ValueAt(Run(kGetWallet), "rubyCredits"), 1);
}

TEST_F(SandboxProgramThreadTest, WhatKeepsItFromStartingGetsOneLine) {
    // Status 2 marks a bad command line, such as a port above 65535, and 1 a folder or port that
    // cannot be had. The last case asks for the port that the fixture's server holds, with a
    // different data folder, so that the port is what they contend for.
    const struct {
        std::vector<std::string> command;
        int status;
        const char* complaint;
    } cases[] = {
        {{"morvane-sandbox", "--port", "70000"}, 2, "--port"},
        {{"morvane-sandbox", "--port", "many"}, 2, "--port"},
        {{"morvane-sandbox", "--colour"}, 2, "--colour"},
        {{"morvane-sandbox", "--port", "0", "--data-dir", "/dev/null/data"}, 1, "/dev/null/data"},
        {{"morvane-sandbox", "--port", url.substr(url.rfind(':') + 1), "--data-dir", dataFolder.Path()},
         1,
         "Cannot listen"},
    };
    for (const auto& [command, status, complaint] : cases) {
        Process program(command);
        ASSERT_THAT(program.ReadLine(), HasSubstr(complaint));
        EXPECT_EQ(program.ReadAll(), "");
        EXPECT_EQ(program.Wait(), status);
    }
}

}  // namespace
