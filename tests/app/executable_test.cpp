/*
 * Starts the installed program as a child process and checks its exit code and output from
 * outside: a clean end on a signal, help without a display, and refusals of one line. Start
 * replaces the fixture's process, so one test can run the program several times in the same
 * folder.
 */
#include <csignal>

#include <gmock/gmock.h>

#include "engine/platform/files.h"
#include "tests/support/process.h"
#include "tests/support/temporary_folder.h"

namespace tavo {
namespace {

using testing::HasSubstr;

/// Runs the real program in an empty working folder, with nothing in its environment but what a test gives it.
class Executable : public testing::Test {
protected:
    void Start(test::Process::Texts arguments, test::Process::Texts environment = {"SDL_VIDEODRIVER=offscreen"}) {
        arguments.insert(arguments.begin(), program);
        environment.push_back("XDG_DATA_HOME=" + folder.Path().string());
        process.emplace(std::move(arguments), std::move(environment), folder.Path());
    }

    void ExpectRefusal(int exitCode, const std::string& complaint) {
        EXPECT_EQ(process->Finish(), exitCode);
        EXPECT_THAT(process->Output(), HasSubstr(complaint));
        // One line break in the whole output means that nothing but the complaint was printed.
        EXPECT_EQ(process->Count("\n"), 1) << process->Output();
    }

    test::TemporaryFolder folder;
    std::filesystem::path program = InstallFolder() / "bin/tavo";
    std::optional<test::Process> process;
};

TEST_F(Executable, RunsFromAnyFolderAndEndsCleanlyOnASignal) {
    for (const int signal : {SIGINT, SIGTERM}) {
        Start({"--verbose", "--dev", "--scene", "empty", "--size", "320x240"});
        // The signal waits until the program reports that it runs, so that the shutdown is tested
        // and not the start.
        ASSERT_TRUE(process->WaitForOutput("Running")) << process->Output();
        EXPECT_EQ(process->Finish(signal), 0) << process->Output();
    }
    EXPECT_TRUE(std::filesystem::is_directory(folder.Path() / "tavo"));
}

TEST_F(Executable, HelpNeedsNoDisplay) {
    Start({"--help"}, {});
    EXPECT_EQ(process->Finish(), 0);
    EXPECT_THAT(process->Output(), HasSubstr("--data-dir"));
}

TEST_F(Executable, SaysInOneLineWhyItCannotRun) {
    // A wrong option ends with 2, the failures further down with 1.
    Start({"--colour"});
    ExpectRefusal(2, "--colour");

    Start({}, {});
    ExpectRefusal(1, "display");

    // The program is a file, so no folder can exist beneath it.
    Start({"--data-dir", program / "tavo"});
    ExpectRefusal(1, "data folder");

    std::filesystem::create_directory(folder.Path() / "bin");
    std::filesystem::copy_file(program, folder.Path() / "bin/tavo");
    // From here Start runs a copy without assets beside it, so a case that needs the installed
    // program has to come before this.
    program = folder.Path() / "bin/tavo";
    Start({});
    ExpectRefusal(1, "assets/");
}

}  // namespace
}  // namespace tavo
