/*
 * Holds the town's art against the server's data: each building level and quest object is matched
 * to its catalogue entry by id, loaded, and measured against the footprint the server gives it.
 * EntryOf makes the match, and the Expect helpers do the checks that need both the model and the
 * server's entry. Buildings must also show what can be painted and, below the decoration ids, have
 * an entrance and glow at night.
 */
#include <gmock/gmock.h>

#include "engine/platform/files.h"
#include "scenes/town/object_catalogues.h"
#include "tests/support/engine_test.h"

namespace tavo {
namespace {

using TownModels = test::EngineTest;

constexpr int kFirstDecorationId = 100;
constexpr float kMostOverhang = 0.15f;
constexpr int kMostTriangles = 1500;

DataNode ServerFile(std::string_view name) {
    return DataNode::LoadFile(InstallFolder() / "world" / name);
}

DataNode EntryOf(const DataNode& catalogue, const DataNode& kind) {
    const int id = kind["id"].As<int>();
    for (const DataNode& entry : catalogue.Items()) {
        if (entry["id"].As<int>() == id) return entry;
    }
    // Fail doesn't return, so the function needs no value here.
    catalogue.Fail("no entry has the id " + std::to_string(id));
}

bool HasNode(const Model& model, std::string_view name) {
    return std::ranges::find(model.Nodes(), name, &Model::Node::Name) != model.Nodes().end();
}

bool GlowsAtNight(const Model& model) {
    return std::ranges::any_of(model.RootMesh()->Data().Vertices, [](const Vertex& vertex) {
        return vertex.Surface.NightGlow > 0 || vertex.Surface.Glow > 0;
    });
}

void ExpectFits(const Model& model, const DataNode& kind) {
    const Vector2 half = kind["size"].As<Vector2>() / 2.0f;
    // Takes the farther side from the origin on each axis, so a model that is small enough but off
    // centre still fails. The footprint's x runs along the model's z: a size of 4 by 6 allows 2.15
    // along z and 3.15 along x.
    const Vector3 reach = glm::max(-model.LocalBounds().Min, model.LocalBounds().Max);
    EXPECT_LE(reach.z, half.x + kMostOverhang);
    EXPECT_LE(reach.x, half.y + kMostOverhang);

    int triangles = 0;
    for (const Model::Node& node : model.Nodes()) triangles += node.Geometry ? node.Geometry->TriangleCount() : 0;
    EXPECT_LE(triangles, kMostTriangles);
}

/// What the player can pay to have painted must show, from near and far.
void ExpectPaintable(const Model& model, const DataNode& kind) {
    for (const DataNode& part : kind.Items("paint")) {
        const int slot = model.MaterialIndex(part.Key());
        // A missing material gives a negative slot, which mustn't be used as an index below. The
        // assertion leaves just this helper, and the caller goes on.
        ASSERT_GE(slot, 0) << part.Key();
        EXPECT_GT(model.RootMesh()->GetSubMesh(slot).IndexCount, 0u) << part.Key();
        // The coarse mesh shares the slot numbers of the full one. A part that was simplified away
        // there would lose its paint from afar.
        EXPECT_GT(model.RootMesh()->Coarse->GetSubMesh(slot).IndexCount, 0u) << part.Key();
    }
}

TEST_F(TownModels, EveryLevelOfEveryBuildingSuitsTheServersData) {
    const DataNode catalogue = DataNode::LoadAsset("town/buildings.json")["buildings"];
    for (const DataNode& kind : ServerFile("buildings.json").Items("buildings")) {
        const DataNode entry = EntryOf(catalogue, kind);
        const std::vector<DataNode> looks = entry.Items("levels");
        const std::vector<DataNode> levels = kind.Items("levels");
        // Looks and levels are paired by position, so their counts must agree before the loop
        // indexes both.
        ASSERT_EQ(looks.size(), levels.size());

        for (size_t level = 0; level < levels.size(); ++level) {
            SCOPED_TRACE(levels[level]["name"].As<std::string>());
            const Model model = ReadTownModel(looks[level], entry).Load();
            ExpectFits(model, kind);
            ExpectPaintable(model, kind);
            if (kind["id"].As<int>() >= kFirstDecorationId) continue;
            EXPECT_TRUE(HasNode(model, "Entrance"));
            EXPECT_TRUE(GlowsAtNight(model));
        }
        // Turning parts are checked on the last level alone, whose model must have each node named
        // there.
        const TownModel grandest = ReadTownModel(looks.back(), entry);
        for (const auto& [node, speed] : grandest.Turning) EXPECT_TRUE(HasNode(grandest.Load(), node)) << node;
    }
}

TEST_F(TownModels, EveryQuestObjectFitsItsFootprint) {
    const DataNode catalogue = DataNode::LoadAsset("town/quest_objects.json")["questObjects"];
    for (const DataNode& kind : ServerFile("quests.json").Items("questObjects")) {
        SCOPED_TRACE(kind["name"].As<std::string>());
        const DataNode entry = EntryOf(catalogue, kind);
        // Quest objects have no levels, so the entry stands for its own look as well.
        ExpectFits(ReadTownModel(entry, entry).Load(), kind);
    }
}

}  // namespace
}  // namespace tavo
