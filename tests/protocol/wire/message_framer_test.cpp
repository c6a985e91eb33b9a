/*
 * Checks how MessageFramer cuts a byte stream into messages, wherever the stream is split, and
 * what a faulty object costs. Messages are tagged with a guid and fed in chunks to a fresh framer,
 * so one comparison of the guids covers count, order and content.
 */
#include "protocol/wire/message_framer.h"

#include <gmock/gmock.h>

#include "tests/support/log_capture.h"

namespace tavo::KeshServer {
namespace {

using Guids = std::vector<std::string>;

std::string Tagged(std::string_view guid) {
    return fmt::format(R"({{"$type":"DataUpdate","MesId":3,"MesGui":"{}","Inv":{{"ResAmo":[1234,5]}}}})", guid);
}

// Also requires an empty tail, so the chunks together have to end with a whole message.
Guids GuidsOf(std::initializer_list<std::string_view> chunks) {
    MessageFramer framer;
    Guids guids;
    for (const std::string_view chunk : chunks) {
        for (const MessagePtr& message : framer.Feed(chunk)) guids.push_back(message->MessageGuid);
    }
    EXPECT_EQ(framer.Tail(), "");
    return guids;
}

TEST(MessageFramer, AStreamMayBeCutAtEveryByte) {
    const std::string braces(150, '}');
    // Multi-byte characters, escaped quotes and backslashes, and braces within strings are where a
    // cut or a brace count could go wrong.
    const std::string text = Tagged("é€😀") + " \r\n" + Tagged(R"(\"}{\\)") + Tagged(braces) + Tagged("last");
    const std::string_view stream = text;
    const Guids expected{"é€😀", R"("}{\)", braces, "last"};
    for (size_t first = 0; first <= stream.size(); ++first) {
        for (const size_t length : {0, 1, 64, 70}) {
            // Kept within the stream because substr throws for a start past the end. A length of 0
            // feeds an empty chunk in the middle.
            const size_t second = std::min(first + length, stream.size());
            ASSERT_EQ(GuidsOf({stream.substr(0, first), stream.substr(first, length), stream.substr(second)}), expected)
                << "cut at " << first << " and " << second;
        }
    }
}

TEST(MessageFramer, AFaultCostsOneLogLineAndOnlyItsOwnObject) {
    const std::string tooDeep = R"({"Dee":)" + std::string(5000, '[') + std::string(5000, ']') + "}";
    for (const std::string& fault : {std::string(R"({"$type":"Nothing"})"), std::string(R"({"MesId":3,,})"),
                                     Tagged("\xff\xfe"), tooDeep, std::string("stray ]} \" bytes")}) {
        const test::LogCapture log;
        // The fault follows message a directly and is itself cut after four bytes, so it is met
        // partly as a tail.
        EXPECT_EQ(GuidsOf({Tagged("a") + fault.substr(0, 4), fault.substr(4) + Tagged("b")}), (Guids{"a", "b"}));
        EXPECT_EQ(log.Lines().size(), 1u) << fault.substr(0, 40);
    }
}

TEST(MessageFramer, DeserializeObjectsHandsBackTheUnfinishedObject) {
    std::string tail = "old";
    // The tail is replaced and not read: "old" has no effect, and the caller puts the tail in
    // front of the next text itself, as below.
    EXPECT_EQ(NetworkUtils::DeserializeObjects(Tagged("a") + R"( {"$type":"Err)", tail).size(), 1u);
    EXPECT_EQ(tail, R"({"$type":"Err)");
    EXPECT_TRUE(NetworkUtils::DeserializeObjects(tail + R"(orResponse"})", tail).at(0)->IsError());
    EXPECT_EQ(tail, "");
}

}  // namespace
}  // namespace tavo::KeshServer
