/*
 * Runs the sandbox's web server until SIGINT or SIGTERM arrives. The main thread only sets things
 * up and then sleeps in sigwait, so stopping is an ordinary return from Serve that runs the
 * destructors.
 */
#include <csignal>

#include "app/CommandLine.h"
#include "app/DataFolder.h"
#include "sandbox/web/WebServer.h"

namespace {

int Serve(int port, const std::filesystem::path& dataFolder) {
    // Blocked before the server's threads start, so that none of them takes the signal.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const Sandbox::WebServices services(Engine::Application::AssetsFolder(), dataFolder / "sandbox",
                                        Sandbox::BackendSources::Real());
    // Declared after the services it is given, so it is destroyed before them.
    const Sandbox::WebServer server(services, port);
    fmt::print("Listening on {}\n", server.Url());
    // Output to a pipe or file is buffered, and a reader would otherwise not see the address while
    // Serve waits.
    std::fflush(stdout);

    int received = 0;
    // A signal that came since the mask was set is still pending and is taken here at once.
    sigwait(&stopSignals, &received);
    return 0;
}

}  // namespace

int main(int argumentCount, char** arguments) {
    int port = 8470;
    std::string dataFolder;
    CLI::App command("Serves the sandbox's web services over HTTP, on 127.0.0.1 only.", "morvane-sandbox");
    command.add_option("--port", port, "The port to listen on; 0 takes any free one")
        ->check(CLI::Range(0, 65535))
        ->capture_default_str();
    command.add_option("--data-dir", dataFolder, "The folder for its state (default: $XDG_DATA_HOME/morvane-runner)");

    return CommandLine::Run(command, argumentCount, arguments, [&] {
        return Serve(port, dataFolder.empty() ? DefaultDataFolder() : std::filesystem::path(dataFolder));
    });
}
