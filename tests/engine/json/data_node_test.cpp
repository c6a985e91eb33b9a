/*
 * Checks that DataNode converts JSON values to the engine's types and reports a fault by file and
 * field path.
 */
#include "engine/json/data_node.h"

#include <gmock/gmock.h>

#include "engine/platform/files.h"

namespace tavo {
namespace {

TEST(DataNode, ReadsValuesInFileOrder) {
    const DataNode root = DataNode::Parse(R"({"z": [1, 2.5, 3], "a": 9007199254740993, "c": "#f008"})", "test.json");

    EXPECT_EQ(root.Items().front().Key(), "z");
    EXPECT_EQ(root["z"].As<Vector3>(), Vector3(1, 2.5f, 3));
    // 2^53 + 1 has no exact double, so this fails if integers pass through one.
    EXPECT_EQ(root["a"].As<int64_t>(), 9007199254740993);
    // One digit a channel: f becomes FF, and the alpha 8 is left out of ToHex().
    EXPECT_EQ(root["c"].As<Color>().ToHex(), "FF0000");
    EXPECT_EQ(root.Get("absent", 7), 7);
}

TEST(DataNode, AFaultNamesTheFileAndTheField) {
    const DataNode root = DataNode::Parse(R"({"parts": [{}, {"size": [1, "wide", 3], "colr": 1}]})", "house.json");
    const DataNode part = root["parts"].Items()[1];
    const auto reports = [](const char* message) { return testing::ThrowsMessage<AssetError>(message); };

    // Indexes count from 0, so parts[1] is the second part and size[1] the value "wide".
    EXPECT_THAT([&] { part["size"].As<Vector3>(); }, reports("house.json: parts[1].size[1]: expected a number"));
    EXPECT_THAT([&] { part["shape"]; }, reports("house.json: parts[1]: \"shape\" is missing"));
    EXPECT_THAT([&] { part.AllowOnly({"size"}); }, reports("house.json: parts[1].colr: unknown field"));
    EXPECT_THROW(DataNode::Parse("{", "house.json"), AssetError);
}

}  // namespace
}  // namespace tavo
