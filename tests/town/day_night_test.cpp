/*
 * Checks the cycle of day and night, which fades two lights and switches lamps by the local clock,
 * and the merging of each house's baked lightmaps into one list. AddCycle builds the lights and
 * their manager, AddHouse a prefab with lightmaps, and FinishPass runs the manager's DelayedInit,
 * without which nothing fades. With a cycle present the merged lightmaps are held by the manager;
 * without one they go to the scene.
 */
#include <gmock/gmock.h>

#include "base/server_time.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "tests/support/engine_test.h"
#include "town/ambience/day_night_manager.h"
#include "town/ambience/prefab_lightmap_data.h"

namespace tavo {
namespace {

class DayAndNight : public test::EngineTest {
protected:
    static constexpr Color kSceneTint{1, 1, 1};
    static constexpr Color kDayTint{1, 0.9f, 0.8f};
    static constexpr Color kNightTint{0.2f, 0.3f, 0.6f};

    /// By the local clock, in whichever zone the test runs.
    static void SetLocalTime(int hour, int minute = 0, int second = 0) {
        const std::tm now = KeshServer::Utilities::UnixTimeStampToDateTime(kStartUtc);
        // Adds the difference between the wanted and the current local time on the same day. From
        // 09:30:15 to 13:59:58 that is ((13 - 9) * 60 + 59 - 30) * 60 + 58 - 15 = 16183 seconds; a
        // negative sum turns the clock back.
        Clock::SetUtc(kStartUtc + ((hour - now.tm_hour) * 60 + minute - now.tm_min) * 60 + second - now.tm_sec);
    }

    DayNightManager& AddCycle(bool reverse = false) {
        const SceneObject& sky = EngineState<Scenes>().Active().AddObject("Sky", [reverse](SceneObject& object) {
            // MainLight and BackLight are not assigned here, so the manager has to find these
            // children itself. They must exist before its first frame.
            for (const char* name : {"MainLight", "BackLight"}) object.AddChild(name).Add<Light>().Tint = kSceneTint;
            auto& cycle = object.Add<DayNightManager>();
            cycle.DayLight = kDayTint;
            cycle.NightLight = kNightTint;
            cycle.Reverse = reverse;
        });
        Step();
        return *sky.Get<DayNightManager>();
    }

    void FinishPass(DayNightManager& cycle) {
        cycle.StartRoutine(cycle.DelayedInit());
        // The routine is spread over frames, so a few are run before the test goes on.
        Step(3);
    }

    /// One with a renderer for each of its lightmaps.
    static PrefabLightmapData& AddHouse(const std::vector<TexturePtr>& colours,
                                        const std::vector<TexturePtr>& directions = {}) {
        const auto build = [&](SceneObject& object) {
            auto& baked = object.Add<PrefabLightmapData>();
            baked.m_Lightmaps = colours;
            baked.m_LightmapsDir = directions;
            for (int i = 0; i < std::ssize(colours); ++i)
                baked.m_RendererInfo.push_back({object.AddChild("Pool").Add<LightmapRenderer>(nullptr), i});
        };
        return *EngineState<Scenes>().Active().AddObject("House", build).Get<PrefabLightmapData>();
    }

    static std::vector<int> IndicesOf(const PrefabLightmapData& house) {
        std::vector<int> indices;
        for (const auto& info : house.m_RendererInfo) indices.push_back(info.renderer->LightmapIndex());
        return indices;
    }

    // The first renderer stands for the whole house, so the house needs at least one lightmap.
    static bool IsLit(const PrefabLightmapData& house) { return !house.m_RendererInfo[0].renderer->ForceRenderingOff; }
    // Textures are told apart by pointer, so each call counts as a new lightmap although the
    // pictures are alike.
    static TexturePtr NewLightmap() { return std::make_shared<Texture>(Picture(1, 1)); }
};

TEST_F(DayAndNight, TheLightFadesForAMinuteOnTheHourAndTheLampsSwitchHalfway) {
    // Two seconds before 14, when day begins. After the next second the lights must still be at
    // the night tint.
    SetLocalTime(13, 59, 58);
    DayNightManager& cycle = AddCycle();
    const PrefabLightmapData& house = AddHouse({NewLightmap()});
    FinishPass(cycle);
    StepSeconds(1);
    EXPECT_EQ(cycle.BackLight->Tint, kNightTint);
    EXPECT_TRUE(IsLit(house));

    // About 14:00:29, just before the middle of the fade, so the lamps are still on. Two seconds
    // later they are past it and off.
    StepSeconds(30);
    EXPECT_GT(cycle.MainLight->Tint.R, kNightTint.R);
    EXPECT_LT(cycle.MainLight->Tint.R, kDayTint.R);
    EXPECT_TRUE(IsLit(house));
    StepSeconds(2);
    EXPECT_FALSE(IsLit(house));
    StepSeconds(30);
    EXPECT_FLOAT_EQ(cycle.MainLight->Tint.R, kDayTint.R);
    EXPECT_FLOAT_EQ(cycle.BackLight->Tint.B, kDayTint.B);

    // The lamps go by real time, and take in what was built at dusk.
    Clock::SetTimeScale(0);
    // Hour 15 is night again, so the lamps are due on at 15:00:30. The steps of 29 and 2 seconds
    // lie on either side of that.
    SetLocalTime(15);
    StepSeconds(29);
    // Added in the middle of the fade with no further FinishPass, and still expected to light up
    // with the rest.
    const PrefabLightmapData& late = AddHouse({NewLightmap()});
    EXPECT_FALSE(IsLit(house));
    StepSeconds(2);
    EXPECT_TRUE(IsLit(house));
    EXPECT_TRUE(IsLit(late));
}

TEST_F(DayAndNight, NothingFadesBeforeTheFirstPassAndReverseSwapsTheHours) {
    SetLocalTime(13);
    DayNightManager& cycle = AddCycle(true);
    // Hour 13 is night in the usual order, so Reverse makes it day, and 14 becomes night.
    EXPECT_TRUE(cycle.Day);
    SetLocalTime(14);
    StepSeconds(1);
    EXPECT_EQ(cycle.MainLight->Tint, kSceneTint);

    FinishPass(cycle);
    StepSeconds(1);
    EXPECT_FALSE(cycle.Day);
    // The day tint has the same red as the scene's, so a lower red can come only from fading
    // towards night.
    EXPECT_LT(cycle.MainLight->Tint.R, kSceneTint.R);
}

TEST_F(DayAndNight, MergedLightmapsAreSharedAndKeepTheirPlaces) {
    const DayNightManager& cycle = AddCycle();
    const auto& scene = EngineState<SceneLightmaps>();
    const TexturePtr a = NewLightmap(), b = NewLightmap(), c = NewLightmap(), direction = NewLightmap();

    EXPECT_THAT(IndicesOf(AddHouse({a, b}, {direction, direction})), testing::ElementsAre(0, 1));
    EXPECT_EQ(scene.Mode, LightmapsMode::CombinedDirectional);
    // The shared texture a keeps place 0 and the new c is added as 2. One direction map for two
    // lightmaps is not a full set, so none is used: the mode drops to non-directional and c has no
    // direction.
    EXPECT_THAT(IndicesOf(AddHouse({c, a}, {direction})), testing::ElementsAre(2, 0));
    EXPECT_EQ(scene.Mode, LightmapsMode::NonDirectional);
    EXPECT_THAT(IndicesOf(AddHouse({b})), testing::ElementsAre(1));

    ASSERT_EQ(cycle.Lightmaps.size(), 3u);
    // The house that brought b again without a direction must not wipe out the one already stored.
    EXPECT_EQ(cycle.Lightmaps[1].Direction, direction);
    EXPECT_EQ(cycle.Lightmaps[2].Color, c);
    EXPECT_EQ(cycle.Lightmaps[2].Direction, nullptr);
    // The scene's own list stays empty here, as the manager holds the lightmaps.
    EXPECT_TRUE(scene.Get().empty());
}

TEST_F(DayAndNight, WithoutACycleLightmapsGoStraightToTheScene) {
    AddHouse({NewLightmap()});
    const PrefabLightmapData& second = AddHouse({NewLightmap()});
    EXPECT_THAT(IndicesOf(second), testing::ElementsAre(1));
    EXPECT_TRUE(IsLit(second));
}

}  // namespace
}  // namespace tavo
