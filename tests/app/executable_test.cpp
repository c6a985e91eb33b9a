#include <csignal>
#include <thread>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>

#include "engine/platform/files.h"
#include "tests/support/temporary_folder.h"

namespace tavo {
namespace {

using testing::HasSubstr;

/// Runs the real program in an empty working folder, with nothing in its environment but what a test gives it.
class Executable : public testing::Test {
protected:
    using Texts = std::vector<std::string>;

    ~Executable() override {
        if (process_ != 0) Finish(SIGKILL);
    }

    void Start(Texts arguments, Texts environment = {"SDL_VIDEODRIVER=offscreen"}) {
        arguments.insert(arguments.begin(), program);
        environment.push_back("XDG_DATA_HOME=" + folder.Path().string());
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addchdir_np(&actions, folder.Path().c_str());
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "output", O_WRONLY | O_CREAT | O_TRUNC, S_IRWXU);
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
        EXPECT_EQ(posix_spawn(&process_, program.c_str(), &actions, nullptr, Pointers(arguments).data(),
                              Pointers(environment).data()),
                  0);
        posix_spawn_file_actions_destroy(&actions);
    }

    /// The exit code, or -1 when a signal ended it.
    int Finish(int signal = 0) {
        if (process_ == 0) return -1;
        kill(process_, signal);
        int status = 0;
        waitpid(std::exchange(process_, 0), &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string Output() const { return ReadFile(folder.Path() / "output").value_or(""); }

    bool WaitForOutput(std::string_view part) const {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (Output().find(part) == std::string::npos) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return true;
    }

    void ExpectRefusal(int exitCode, const std::string& complaint) {
        EXPECT_EQ(Finish(), exitCode);
        EXPECT_THAT(Output(), HasSubstr(complaint));
        EXPECT_EQ(std::ranges::count(Output(), '\n'), 1) << Output();
    }

    test::TemporaryFolder folder;
    std::filesystem::path program = InstallFolder() / "bin/tavo";

private:
    static std::vector<char*> Pointers(Texts& texts) {
        std::vector<char*> pointers;
        for (std::string& text : texts) pointers.push_back(text.data());
        pointers.push_back(nullptr);
        return pointers;
    }

    pid_t process_ = 0;
};

TEST_F(Executable, RunsFromAnyFolderAndEndsCleanlyOnASignal) {
    for (const int signal : {SIGINT, SIGTERM}) {
        Start({"--verbose", "--dev", "--scene", "empty", "--size", "320x240"});
        ASSERT_TRUE(WaitForOutput("Running")) << Output();
        EXPECT_EQ(Finish(signal), 0) << Output();
    }
    EXPECT_TRUE(std::filesystem::is_directory(folder.Path() / "tavo"));
}

TEST_F(Executable, HelpNeedsNoDisplay) {
    Start({"--help"}, {});
    EXPECT_EQ(Finish(), 0);
    EXPECT_THAT(Output(), HasSubstr("--data-dir"));
}

TEST_F(Executable, SaysInOneLineWhyItCannotRun) {
    Start({"--colour"});
    ExpectRefusal(2, "--colour");

    Start({}, {});
    ExpectRefusal(1, "display");

    Start({"--data-dir", "output/tavo"});
    ExpectRefusal(1, "data folder");

    std::filesystem::create_directory(folder.Path() / "bin");
    std::filesystem::copy_file(program, folder.Path() / "bin/tavo");
    program = folder.Path() / "bin/tavo";
    Start({});
    ExpectRefusal(1, "assets/");
}

}  // namespace
}  // namespace tavo
