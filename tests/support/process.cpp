/*
 * Runs a program as a child process with its output sent to a file, which is read back whole at
 * each question. Output() is the base: Count searches it, WaitForOutput polls Count, and Printed
 * waits before it cuts out a line. id_ is nonzero while there is a child to reap, and Finish
 * clears it.
 */
#include "tests/support/process.h"

#include <chrono>
#include <csignal>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/platform/files.h"

namespace tavo::test {
namespace {

// The pointers lead into the strings of `texts`, which must stay alive and unchanged until the
// spawn returns.
std::vector<char*> NullTerminated(Process::Texts& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

Process::Process(Texts command, Texts environment, const std::filesystem::path& workingFolder) {
    const std::filesystem::path output = outputFolder_.Path() / "output";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, workingFolder.c_str());
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT, S_IRWXU);
    // Must follow the open, as it copies what descriptor 1 is by then. The two streams share one
    // file offset, so neither overwrites the other.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    const int error = posix_spawnp(&id_, command.front().c_str(), &actions, nullptr, NullTerminated(command).data(),
                                   NullTerminated(environment).data());
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) throw std::system_error(error, std::generic_category(), command.front());
}

Process::~Process() {
    Finish(SIGKILL);
}

int Process::Finish(int signal) {
    // Without this a second call would reach kill(0, ...), which signals the caller's whole
    // process group. The destructor makes such a call after an earlier Finish.
    if (id_ == 0) return -1;
    kill(id_, signal);
    int status = 0;
    waitpid(std::exchange(id_, 0), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Process::Output() const {
    return ReadFile(outputFolder_.Path() / "output").value_or("");
}

int Process::Count(std::string_view part) const {
    const std::string output = Output();
    int count = 0;
    // Moving on by one counts overlaps too: "aa" is in "aaa" twice.
    for (size_t at = output.find(part); at != std::string::npos; at = output.find(part, at + 1)) ++count;
    return count;
}

bool Process::WaitForOutput(std::string_view part, int times) const {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (Count(part) < times) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

std::string Process::Printed(std::string_view label) const {
    if (!WaitForOutput(label) || !WaitForOutput("\n")) {
        throw std::runtime_error("No \"" + std::string(label) + "\" in:\n" + Output());
    }
    const std::string output = Output();
    const size_t start = output.find(label) + label.size();
    return output.substr(start, output.find('\n', start) - start);
}

}  // namespace tavo::test
