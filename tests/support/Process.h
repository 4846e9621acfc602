#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include <sys/types.h>

namespace Testing {

/// A running program, with its standard output and error in one stream. It is killed when this goes.
class Process {
public:
    /// The first word is one of this build's programs when it begins with "morvane-", else a program on the path.
    explicit Process(std::vector<std::string> command);
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    /// Waits for the next line and returns it without its end; empty once the program has ended.
    std::string ReadLine();
    /// Waits for the program to end, and returns what is left of its output.
    std::string ReadAll();

    void Signal(int signal) const;
    /// Waits for the program to end. Returns its exit status, or the negative of the signal that ended it.
    int Wait();

private:
    std::string ReadUntil(int end);

    pid_t id_ = 0;
    std::FILE* output_ = nullptr;
};

}  // namespace Testing
