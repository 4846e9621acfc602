/*
 * Has Sandbox::WriteTrailers work on the assets folder; an exception from it ends the program with
 * status 1.
 */
#include "app/CommandLine.h"
#include "sandbox/promotion/Trailers.h"

int main(int argumentCount, char** arguments) {
    CLI::App command("A step of the build: draws the videos of the sandbox's invented games.", "make-trailers");
    return CommandLine::Run(command, argumentCount, arguments, [] {
        Sandbox::WriteTrailers(Engine::Application::AssetsFolder());
        return 0;
    });
}
