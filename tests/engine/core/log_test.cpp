/*
 * Checks that a warning reaches standard error without its complete colour tags, while an
 * unfinished tag and braces inside an argument stay, and that info lines do not.
 */
#include "engine/core/log.h"

#include <gmock/gmock.h>

namespace tavo {
namespace {

TEST(StandardError, GetsWarningsWithoutTheirColourTagsAndNoInfoLines) {
    testing::internal::CaptureStderr();
    Log::Info("Chatter");
    Log::Warning("<color=#ff0000>Lost</color> {} <color=red", "1 < 2 {}");
    const std::string written = testing::internal::GetCapturedStderr();

    EXPECT_THAT(written, testing::EndsWith(" Lost 1 < 2 {} <color=red\n"));
    EXPECT_THAT(written, testing::Not(testing::HasSubstr("Chatter")));
}

}  // namespace
}  // namespace tavo
