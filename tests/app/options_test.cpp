/*
 * Checks how a command line becomes Options: plain values are stored, the server is split into
 * host and port, and bad input raises a UsageError. The cases go through Parsed, which takes the
 * arguments without a program name.
 */
#include "app/options.h"

#include <sstream>

#include <gmock/gmock.h>

namespace tavo {
namespace {

using testing::Pair;

Options Parsed(const std::vector<const char*>& arguments) {
    std::ostringstream out;
    return ParseOptions(arguments, out).value();
}

TEST(CommandLine, FillsTheOptions) {
    const Options options = Parsed({"--size", "720x1280", "--data-dir", "here", "--dev", "--scene", "empty", "--web",
                                    "tavo.example/", "--set", "AppVersion=2", "--set", "StorePage=https://a/?b=c"});
    EXPECT_EQ(options.Size, glm::ivec2(720, 1280));
    EXPECT_EQ(options.DataFolder, "here");
    EXPECT_TRUE(options.Development);
    EXPECT_FALSE(options.Verbose);
    EXPECT_EQ(options.Scene, "empty");
    // The web host gains its scheme and loses the closing slash. A setting is cut at its first
    // equals sign, so the second one stays in the value. ElementsAre also rules out further
    // settings.
    EXPECT_THAT(options.Settings, testing::ElementsAre(Pair("AppVersion", "2"), Pair("StorePage", "https://a/?b=c"),
                                                       Pair("WebHost", "https://tavo.example")));
}

TEST(CommandLine, SplitsTheServerIntoHostAndPort) {
    for (const auto& [text, host, port] :
         {std::tuple{"box", "box", ""}, {"box:81", "box", "81"}, {"::1", "::1", ""}, {"[::1]:81", "::1", "81"}}) {
        // A bare IPv6 address has several colons and is all host, so it needs brackets to set a
        // port apart.
        Options options = Parsed({"--data-dir", "here", "--server", text});
        EXPECT_EQ(options.Settings["GameServerHost"], host);
        EXPECT_EQ(options.Settings["GameServerPort"], port);
    }
}

TEST(CommandLine, RefusesWhatIsWrongInOneLineThatNamesTheOption) {
    // Some of these are near misses: 65536 is one above the highest port, and the scene "empty" is
    // refused only for want of --dev, which the first test gives.
    const std::vector<std::vector<const char*>> wrong = {
        {"--colour"},
        {"--size"},
        {"--size", "800"},
        {"--size", "0x600"},
        {"--size", "800x600x"},
        {"--server", "box:65536"},
        {"--server", ":80"},
        {"--web", "file:///etc"},
        {"--set", "NoValue"},
        {"--scene", "empty"},
        {"--scene", "nowhere", "--dev"},
    };
    for (const auto& arguments : wrong) {
        // Each case begins with the option at fault, whose name the message must hold.
        const auto oneLine = testing::AllOf(testing::HasSubstr(arguments[0]), testing::Not(testing::HasSubstr("\n")));
        EXPECT_THAT([&] { Parsed(arguments); }, testing::ThrowsMessage<UsageError>(oneLine));
    }
}

}  // namespace
}  // namespace tavo
