/*
 * Checks that local settings survive restarts, damaged files and a process killed in mid-write,
 * and that a configuration file overrides defaults. Restart stands for closing and reopening the
 * program: it replaces the engine but keeps the data folder, so whatever is read afterwards must
 * come from disk.
 */
#include <optional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include "engine/platform/config.h"
#include "engine/platform/environment.h"
#include "engine/platform/files.h"
#include "engine/platform/local_settings.h"
#include "engine/scene/engine.h"
#include "tests/support/log_capture.h"
#include "tests/support/temporary_folder.h"

namespace tavo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class StoredSettings : public testing::Test {
protected:
    StoredSettings() { Restart(); }

    void Restart() {
        // emplace destroys the old engine before it makes the new one, which must then be pointed
        // at the folder again.
        engine.emplace();
        SetDataFolder(folder.Path());
    }

    test::TemporaryFolder folder;
    std::filesystem::path store = folder.Path() / "local_settings.json";
    // Declared last so that it is destroyed first, while the folder still exists.
    std::optional<Engine> engine;
};

TEST_F(StoredSettings, SurviveARestartWhateverTheyHold) {
    const std::string awkward = "a \"quote\", a \\, a\nline and é";
    LocalSettings::SetInt("Level", INT_MIN);
    LocalSettings::SetText(awkward, awkward);
    LocalSettings::SetText("Broken", "a\xFF");
    LocalSettings::SetInt("Gone", 1);
    LocalSettings::Remove("Gone");
    Restart();

    EXPECT_EQ(LocalSettings::GetInt("Level"), INT_MIN);
    EXPECT_EQ(LocalSettings::GetText(awkward), awkward);
    // A byte that is not valid UTF-8 comes back as the replacement character instead of spoiling
    // the store.
    EXPECT_EQ(LocalSettings::GetText("Broken"), "a\uFFFD");
    EXPECT_EQ(LocalSettings::GetText("Level", "other kind"), "other kind");
    EXPECT_FALSE(LocalSettings::Has("Gone"));
}

TEST_F(StoredSettings, AnUnreadableStoreIsLoggedAndStartsFromDefaults) {
    // Empty, cut short, not an object, and an object with a value of an unsupported kind. The last
    // shows that one bad entry discards the whole store: Level reads as -1, not 3.
    for (const char* content : {"", R"({"Level": 3, "Na)", "[3]", R"({"Level": 3, "Other": {}})"}) {
        SCOPED_TRACE(content);
        // The result is an error, so false means that the file was written.
        ASSERT_FALSE(WriteFileAtomically(store, content));
        const test::LogCapture log;
        Restart();
        EXPECT_EQ(LocalSettings::GetInt("Level", -1), -1);
        EXPECT_EQ(log.Count("local_settings.json"), 1);

        LocalSettings::SetInt("Level", 4);
        Restart();
        EXPECT_EQ(LocalSettings::GetInt("Level"), 4);
    }
}

TEST_F(StoredSettings, DyingHalfwayThroughAWriteLosesNothing) {
    LocalSettings::SetInt("Level", 7);
    const auto writeUntilKilled = [] {
        const rlimit nothing{};
        const rlimit halfway{.rlim_cur = 4096, .rlim_max = 4096};
        // SIGXFSZ would dump core by default. Both limits hold only in the child process that
        // EXPECT_EXIT starts.
        setrlimit(RLIMIT_CORE, &nothing);
        setrlimit(RLIMIT_FSIZE, &halfway);
        // The text of 8192 bytes passes the limit of 4096, so the kernel kills the process with
        // the file half written. The old store must still be whole at that moment.
        LocalSettings::SetText("Essay", std::string(8192, 'a'));
    };
    EXPECT_EXIT(writeUntilKilled(), testing::KilledBySignal(SIGXFSZ), "");
    Restart();

    EXPECT_EQ(LocalSettings::GetInt("Level"), 7);
    EXPECT_FALSE(LocalSettings::Has("Essay"));
}

TEST_F(StoredSettings, AFileOverridesOnlyTheDefaultsItNames) {
    const std::filesystem::path file = folder.Path() / "settings.conf";
    // Covers a comment, CRLF line ends, spaces to trim, an equals sign within a value, and empty
    // list items, which are dropped.
    ASSERT_FALSE(WriteFileAtomically(file, "# Mine\r\n WebHost = http://a/?b=c \r\nEmulatorTokens = a, b,,\n"));
    Config::OverrideFromFile(file);

    EXPECT_EQ(Config::Text("WebHost"), "http://a/?b=c");
    EXPECT_THAT(Config::List("EmulatorTokens"), ElementsAre("a", "b"));
    EXPECT_EQ(Config::Int("GameServerPort"), 30184);
}

TEST_F(StoredSettings, ABadOverrideIsNamed) {
    const std::filesystem::path file = folder.Path() / "settings.conf";
    // Blank lines count towards the line number. The last number does not fit into an int.
    for (const auto& [content, complaint] : {std::pair{"\nWebHost", "line 2"},
                                             {"Colour = red", "Colour"},
                                             {"GameServerPort = 80a", "GameServerPort"},
                                             {"GameServerPort = 99999999999", "GameServerPort"}}) {
        ASSERT_FALSE(WriteFileAtomically(file, content));
        // A fault may show on loading or only when the number is read, so both are tried together.
        const auto read = [&] {
            Config::OverrideFromFile(file);
            Config::Int("GameServerPort");
        };
        EXPECT_THAT(read, ThrowsMessage<AssetError>(HasSubstr(complaint)));
    }
}

}  // namespace
}  // namespace tavo
