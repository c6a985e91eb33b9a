#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

#include "tests/support/temporary_folder.h"

namespace tavo::test {

/// A running program, with nothing in its environment but what it is given. It is killed with this object.
class Process {
public:
    using Texts = std::vector<std::string>;

    /// `command` starts with the program, a path or a name on the PATH. Throws std::system_error.
    Process(Texts command, Texts environment, const std::filesystem::path& workingFolder);
    ~Process();

    /// Sends `signal`, if any, and waits. The exit code, or -1 when a signal ended it.
    int Finish(int signal = 0);

    /// Its standard output and error so far.
    std::string Output() const;
    int Count(std::string_view part) const;
    /// False after a minute.
    bool WaitForOutput(std::string_view part, int times = 1) const;
    /// Waits for `label` and returns the rest of its line. Throws std::runtime_error, with the output, when none comes.
    std::string Printed(std::string_view label) const;

private:
    TemporaryFolder outputFolder_;
    pid_t id_ = 0;
};

}  // namespace tavo::test
