/*
 * Checks scenery that adapts itself: kerbs and foundations that react to their neighbours, props
 * that are varied at random, and houses that appear one after another. Place puts up a plot built
 * by one of the dressing functions, and Shown gathers where its visible pieces of a given name
 * are. The number of places tells how many sides are drawn, and the x values tell which side.
 */
#include "town/decoration/decoration.h"

#include <set>

#include "engine/render/components/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "scenes/dev/hamlet_scene.h"
#include "scenes/town/ambience/dressing.h"
#include "tests/support/engine_test.h"

namespace tavo {
namespace {

class Decoration : public test::EngineTest {
protected:
    SceneObject& Place(Vector3 position, float yaw, void (*dress)(SceneObject&)) {
        return ObjectTemplate("Plot", dress).Instantiate(nullptr, [=](SceneObject& plot) {
            plot.SetLocal(position, FromEuler({0, yaw, 0}), Vector3(1));
        });
    }

    static void Blank(SceneObject&) {}
    // Place takes a plain function pointer, which cannot carry a size, so the 3 by 3 is fixed
    // here.
    static void Foundation(SceneObject& plot) { AddFoundation(plot, {3, 3}); }

    /// The world x of each piece of that name that is drawn.
    static std::vector<float> Shown(const SceneObject& plot, std::string_view name) {
        std::vector<float> places;
        for (const MeshRenderer* piece : plot.GetAllInChildren<MeshRenderer>()) {
            const SceneObject& object = piece->Object();
            // A hidden piece stays in the plot with its renderer switched off, so being present is
            // not enough to count.
            if (piece->IsEnabled() && object.Name() == name) places.push_back(object.Position().x);
        }
        return places;
    }
};

TEST_F(Decoration, APavementTradesItsKerbForASeamWhileANeighbourLiesThere) {
    // Pavements look for neighbours only now and then; this wait is long enough for a change to
    // have shown.
    constexpr float kCycleSeconds = 10.5f;
    SceneObject& first = Place(Vector3(0), 0, AddKerbs);
    Step(10);
    EXPECT_EQ(Shown(first, "Side").size(), 4u);

    // The neighbour is turned by 90 degrees, so the sides that meet are not the same ones in each
    // plot's own terms.
    SceneObject& second = Place(kRight, 90, AddKerbs);
    StepSeconds(kCycleSeconds);
    EXPECT_EQ(Shown(first, "Side").size(), 3u);
    EXPECT_EQ(Shown(second, "Side").size(), 3u);
    ASSERT_EQ(Shown(first, "SideBlend").size(), 1u);
    // The seam must lie on the right, towards the neighbour, near the edge at 0.5.
    EXPECT_GT(Shown(first, "SideBlend")[0], 0.4f);

    // As when the town is hidden for the arena.
    first.SetActive(false);
    second.Destroy();
    // The neighbour goes while the first pavement is inactive, so the kerb can come back only if
    // the pavement looks again after being shown.
    Step();
    first.SetActive(true);
    StepSeconds(kCycleSeconds);
    EXPECT_EQ(Shown(first, "Side").size(), 4u);
    EXPECT_TRUE(Shown(first, "SideBlend").empty());
}

TEST_F(Decoration, FoundationsPaveTheSidesThatFaceEachOtherUntilOneGoes) {
    SceneObject& first = Place(Vector3(0), 0, Foundation);
    Step(2);
    EXPECT_TRUE(Shown(first, "Paving").empty());

    // Two plots 3 wide and 3 apart touch at x 1.5, so the paving of both must lie between 1 and 2.
    SceneObject& second = Place(kRight * 3.0f, 90, Foundation);
    Step(2);
    for (const SceneObject* plot : {&first, &second}) {
        EXPECT_EQ(Shown(*plot, "Paving").size(), 3u);
        for (const float x : Shown(*plot, "Paving")) EXPECT_NEAR(x, 1.5f, 0.5f);
    }

    SceneObject& preview = Place(kRight * 3.0f, 0, Foundation);
    // A preview on the very place of the second plot must not count as a neighbour. Otherwise its
    // removal would take away paving that the second plot still calls for.
    preview.GetInChildren<UnderHouseBehaviour>()->StandAlone();
    Step(2);
    preview.Destroy();
    Step(2);
    EXPECT_EQ(Shown(first, "Paving").size(), 3u);

    // Moved and destroyed with no frame between, the plot must still be forgotten at the place
    // where it was known, not at the one where it ended.
    second.SetPosition(kRight * 20.0f);
    second.Destroy();
    Step(2);
    EXPECT_TRUE(Shown(first, "Paving").empty());
}

TEST_F(Decoration, PropsVaryOnlyAsFarAsTheyMay) {
    SceneObject& props = Place(Vector3(0), 0, Blank);
    for (int i = 0; i < 200; ++i) props.AddChild("Prop").SetLocalScale(Vector3(2));
    auto& chance = props.Add<ChildrenRandomizer>();
    chance.DeactivationProbability = 0.25f;
    chance.RandomizeRotationY = true;
    chance.ScalePercentangeX = 0.1f;
    Step();

    // Sets drop equal values and keep order, so the size counts differing widths, and the two ends
    // are the narrowest and the widest.
    std::set<float> widths;
    std::set<float> yaws;
    for (const SceneObject* prop : props.Children()) {
        if (!prop->IsActive()) continue;
        widths.insert(prop->LocalScale().x);
        yaws.insert(prop->EulerAngles().y);
        // Only the x percentage was given, so the height must stay exactly 2.
        EXPECT_EQ(prop->LocalScale().y, 2);
    }
    // A quarter of 200 props switched off leaves 150 on average, with a spread of about 6, so 25
    // leaves ample room for chance.
    EXPECT_NEAR(static_cast<double>(widths.size()), 150, 25);
    // A share of 0.1 either way on a scale of 2 allows 1.8 to 2.2, and some 150 draws should come
    // close to both ends.
    EXPECT_NEAR(*widths.begin(), 1.82f, 0.02f);
    EXPECT_NEAR(*widths.rbegin(), 2.18f, 0.02f);
    EXPECT_GT(yaws.size(), 50u);
}

TEST_F(Decoration, HousesAreRevealedInOrderTwoSecondsApart) {
    // The blank plot serves just to get hold of a scene for the hamlet to be built in.
    BuildGrowingHamlet(Place(Vector3(0), 0, Blank).GetScene());
    const BuildingsSpawn& reveal = *FindComponent<BuildingsSpawn>();
    // The second house is due at 4 seconds, so it is checked at 3.8 and 4.2.
    StepSeconds(3.8f);
    EXPECT_TRUE(reveal.Houses[0]->IsActive());
    EXPECT_FALSE(reveal.Houses[1]->IsActive());
    StepSeconds(0.4f);
    EXPECT_TRUE(reveal.Houses[1]->IsActive());
}

}  // namespace
}  // namespace tavo
