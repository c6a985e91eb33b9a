/*
 * Checks how the town's clouds and distant buildings change with the camera's height. A cloud has
 * a solid mesh for the view from high up and a transparent copy that stands in during a fade; low
 * down neither is seen, but the solid mesh goes on casting its shadow. Buildings far away are
 * swapped for billboards in a similar way. Tests move the camera with RiseTo and must let the fade
 * or the planned frames pass before they look.
 */
#include "engine/input/selectable.h"
#include "engine/render/billboards/billboard.h"
#include "engine/render/rendering.h"
#include "tests/support/game_fixture.h"
#include "tests/support/town_view.h"
#include "town/ambience/clouds_manager.h"
#include "town/buildings/buildings_behaviour.h"
#include "town/buildings/buildings_manager.h"

namespace tavo {
namespace {

class TownSky : public test::GameFixture {
protected:
    static CloudsManager& Clouds() { return *CloudsManager::Instance(); }
    static const MeshRenderer& Solid() { return *Clouds().SolidCloudMeshes.back(); }
    // A mesh set to ShadowsOnly is unseen but still casts, so being visible and casting a shadow
    // are two separate questions. ForceRenderingOff ends both.
    static bool SolidShows() { return !Solid().ForceRenderingOff && Solid().Shadows() != ShadowCasting::ShadowsOnly; }
    static bool CastsShadow() { return !Solid().ForceRenderingOff && Solid().Shadows() != ShadowCasting::Off; }
    static bool CopyShows() { return Clouds().TransparentClouds.back()->IsActive(); }
    static float Alpha() { return Clouds().TransparentCloudMaterial->GetFloat("_Alpha"); }

    void RiseTo(float height) {
        test::LookAt(player, Vector2(KeshServer::kMapCentre), height);
        player.Step(2);
    }
    void WaitForFade() { player.Wait(Clouds().TweenDuration + 0.1f); }

    /// The first of the buildings that are pictures, once the frames have had time to take them all.
    static Billboard* SettleBillboards() {
        for (int frame = 0; frame < 20; ++frame) Rendering::PlanFrame();
        for (const SpawnedBuildingData& building : BuildingsManager::Instance()->SpawnedBuildings) {
            auto* billboard = building.SpawendObject->Get<Billboard>();
            if (billboard && billboard->IsShown()) return billboard;
        }
        // Null means that no building is a picture, which is what the close view expects.
        return nullptr;
    }
};

TEST_F(TownSky, CloudsFadeWithTheCamerasHeightAndLeaveTheirShadows) {
    EnterTown();
    RiseTo(45);
    WaitForFade();
    EXPECT_TRUE(SolidShows());
    EXPECT_FALSE(CopyShows());

    RiseTo(12);
    // A third of the way through, the copy must be neither opaque nor gone.
    player.Wait(Clouds().TweenDuration / 3);
    EXPECT_FALSE(SolidShows());
    EXPECT_TRUE(CopyShows());
    const float partly = Alpha();
    EXPECT_THAT(partly, testing::AllOf(testing::Gt(0), testing::Lt(1)));

    // Turning back goes on from where the fade was.
    RiseTo(45);
    EXPECT_FALSE(SolidShows());
    // A fade begun anew from one end would jump. The tolerance leaves room for the frames that
    // RiseTo plays.
    EXPECT_NEAR(Alpha(), partly, 0.25f);
    WaitForFade();
    EXPECT_TRUE(SolidShows());

    RiseTo(12);
    WaitForFade();
    EXPECT_FALSE(SolidShows() || CopyShows());
    EXPECT_TRUE(CastsShadow());
}

TEST_F(TownSky, TheCloudSettingsWorkWhileTheCameraRests) {
    EnterTown();
    RiseTo(20);
    player.Tap("Buttons/Settings");
    player.Tap("SettingsPanel/CloudShadows");
    EXPECT_FALSE(CastsShadow());

    // The slider alone must bring the clouds back at height 20, with no camera movement to set off
    // the change.
    player.Drag("SettingsPanel/Clouds", {-300, 0});
    WaitForFade();
    EXPECT_TRUE(SolidShows());
    EXPECT_FALSE(CastsShadow());

    player.Drag("SettingsPanel/Clouds", {300, 0});
    player.Tap("SettingsPanel/CloudShadows");
    // With the slider to the right, even the greatest height must leave only the shadows.
    RiseTo(test::TownCamera().MaxZoom);
    WaitForFade();
    EXPECT_FALSE(SolidShows() || CopyShows());
    EXPECT_TRUE(CastsShadow());
}

TEST_F(TownSky, ACloudThatDriftsOutOfItsBoxComesBackAtTheOtherSide) {
    EnterTown();
    SceneObject& cloud = *Clouds().SpawnedClouds.front();
    const Vector3 half = kRight * (Clouds().SpawnArea.x / 2);
    // Puts the cloud on the right edge of the box, half its width from the centre.
    cloud.SetPosition(Clouds().SpawnAreaCenter + half);
    player.Wait(1);
    // After one second it should be one second's drift in from the left edge.
    EXPECT_LT(glm::distance(cloud.Position(), Clouds().SpawnAreaCenter - half + kRight * Clouds().Speed), 0.05f);
}

TEST_F(TownSky, DistantBuildingsArePicturesUnlessSelected) {
    EnterTown();
    RiseTo(test::TownCamera().MaxZoom);
    Billboard* distant = SettleBillboards();
    ASSERT_TRUE(distant);
    // The picture replaces the building to the eye, while the real mesh still provides the shadow.
    EXPECT_EQ(distant->Source->Shadows(), ShadowCasting::ShadowsOnly);

    // Selecting has to bring the real mesh back although the camera is as far away as before.
    distant->Object().Get<Selectable>()->Select();
    SettleBillboards();
    EXPECT_EQ(distant->Source->Shadows(), ShadowCasting::On);
    Selectable::DeselectAll();
    player.Wait(1);
    SettleBillboards();
    EXPECT_TRUE(distant->IsShown());

    RiseTo(10);
    EXPECT_FALSE(SettleBillboards());
    EXPECT_EQ(distant->Source->Shadows(), ShadowCasting::On);
}

}  // namespace
}  // namespace tavo
