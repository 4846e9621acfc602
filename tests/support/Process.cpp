/*
 * Starts a program with `posix_spawnp`, leads its output and error into one pipe, and reads that
 * pipe through a `FILE`. A positive `id_` means a child that has not been waited for yet; `Signal`
 * and `Wait` both go by that.
 */
#include "support/Process.h"

#include <csignal>
#include <filesystem>
#include <utility>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/errors/Error.h"

namespace Testing {

Process::Process(std::vector<std::string> command) {
    std::string& program = command.at(0);
    if (program.starts_with("morvane-"))
        program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / program;
    std::vector<char*> arguments;
    // These pointers reach into `command`, so its words must not change between here and the
    // spawn.
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) throw Base::IoError("Cannot make a pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (const int stream : {STDOUT_FILENO, STDERR_FILENO}) posix_spawn_file_actions_adddup2(&actions, ends[1], stream);
    const int error = posix_spawnp(&id_, program.c_str(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // As long as this copy of the writing end is open, reading never comes to the end of the
    // output.
    close(ends[1]);
    if (error != 0) {
        close(ends[0]);
        throw Base::IoError("Cannot start " + program);
    }
    output_ = fdopen(ends[0], "r");
}

Process::~Process() {
    Signal(SIGKILL);
    if (id_ > 0) Wait();
    std::fclose(output_);
}

std::string Process::ReadLine() {
    return ReadUntil('\n');
}

std::string Process::ReadAll() {
    return ReadUntil(EOF);
}

std::string Process::ReadUntil(int end) {
    std::string text;
    for (int next; (next = std::fgetc(output_)) != EOF && next != end;) text += static_cast<char>(next);
    return text;
}

void Process::Signal(int signal) const {
    if (id_ > 0) kill(id_, signal);
}

int Process::Wait() {
    int status = 0;
    // `id_` is cleared as the child is reaped, so a later `Signal` cannot hit another process that
    // was given the same number.
    if (id_ <= 0 || waitpid(std::exchange(id_, 0), &status, 0) < 0)
        throw Base::InvalidOperationError("No program runs");
    // An exit status of 3 gives 3, and an end by `SIGKILL` gives -9.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

}  // namespace Testing
