/*
 * Draws a seaside title scene whose layout is worked out afresh in each frame. Describe builds the
 * parts and binds them to the component's fields; OnFrame then eases the room kept for a dialog,
 * places the island, horizon, logo and gulls in what is left, and moves clouds and waves.
 * PlaceScenery must run before the other two, which measure the sky and sea that it stretches.
 * Clouds and waves are functions of the clock and their index, so they keep no state of their own.
 */
#include "scenes/start/title_picture.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/orientation.h"
#include "engine/time/clock.h"
#include "scenes/kit/kit.h"

namespace tavo {
namespace {

struct TitleCloud {
    Vector2 Start;  ///< As fractions of the sky.
    float Width;
    float Speed;  ///< dp per second.
};

constexpr std::array<TitleCloud, 5> kTitleClouds{{{{0.40f, 0.20f}, 70, 1.6f}, {{0.88f, 0.30f}, 90, 2.2f},
    {{0.16f, 0.42f}, 120, 3.0f}, {{0.76f, 0.70f}, 160, 4.2f}, {{0.14f, 0.86f}, 140, 3.6f}}};
constexpr int kTitleWaves = 22;
constexpr Vector2 kIslandSize{440, 250};
constexpr Vector2 kLogoSize{302, 132};
// Height as a share of width: a cloud 130 dp wide is 48 dp high.
constexpr Vector2 kCloudShape{1, 48.0f / 130};
constexpr Vector2 kWaveSize{44, 8};
constexpr float kSlidesPerSecond = 7;

/// Scatters points evenly over a unit square.
Vector2 WaveSpot(size_t index) {
    // Steps by a fixed fraction along each axis and keeps the part after the point: index 0 gives
    // (0.7549, 0.5698), index 1 gives (0.5098, 0.1396). The same index gives the same spot, so a
    // wave's size, set once in Describe, suits the place that RollWaves gives it.
    return glm::fract(Vector2(0.7549f, 0.5698f) * static_cast<float>(index + 1));
}

kit::Node Scenery(std::string name, const std::string& picture, Vector2 size, Vector2 anchor = ui::kBottomLeft) {
    return kit::Art(std::move(name), "title/" + picture).Size(size.x, size.y).At(anchor);
}

}  // namespace

kit::Node TitlePicture::Describe(std::string name) {
    using namespace kit;
    return Owned<TitlePicture>(std::move(name), [](TitlePicture& picture) {
        // Bound in the order of kTitleClouds, as DriftClouds looks up a cloud's figures by its
        // index in clouds_.
        const auto cloud = [&](int i) {
            return Scenery("Cloud", "cloud", kCloudShape * kTitleClouds.at(i).Width).Bind(picture.clouds_);
        };
        const auto wave = [&](int i) {
            // Waves shrink towards the horizon, from 1.1 at the bottom to 0.4 at the top. Wave 0,
            // at height 0.5698, gets about 0.70.
            const float nearness = 1.1f - 0.7f * WaveSpot(i).y;
            return Scenery("Wave", "wave", kWaveSize * nearness).Bind(picture.waves_);
        };
        return Group("", {
                             Art("Sky", "title/sky")
                                 .Add(Repeat(kTitleClouds.size(), cloud))
                                 .Add({Scenery("WestIsles", "far_isles", {150, 26}).At(ui::kBottomLeft, {6, -1}),
                                     Scenery("EastIsles", "far_isles", {104, 18}).At(ui::kBottomRight, {-14, -1})})
                                 .Bind(picture.sky_),
                             Art("Sea", "title/sea").Add(Repeat(kTitleWaves, wave)).Bind(picture.sea_),
                             Scenery("Island", "island", kIslandSize).Pivot(ui::kCentre).Bind(picture.island_),
                             Scenery("Gulls", "gulls", {64, 30}).Pivot(ui::kCentre).Bind(picture.gulls_),
                             Scenery("Logo", "logo", kLogoSize).Pivot(ui::kCentre).Bind(picture.logo_),
                         });
    });
}

void TitlePicture::OnFrame() {
    // Closes a share of the remaining distance, about 0.12 of it at 60 frames a second. The cap of
    // 1 makes a frame longer than a seventh of a second land on the target instead of passing it.
    room_ += (targetRoom_ - room_) * std::min(1.0f, kSlidesPerSecond * Clock::RealDelta());
    PlaceScenery(Clock::RealNow());
    DriftClouds(Clock::RealNow());
    RollWaves(Clock::RealNow());
}

void TitlePicture::PlaceScenery(float seconds) const {
    const bool landscape = KeshServer::Utilities::IsLandscape();
    // At least 1, as the height is a divisor below and may be 0.
    const Vector2 screen = glm::max(Area().Size(), Vector2(1));
    const Vector2 taken = room_ * kDialogRoom * (landscape ? Vector2(1, 0) : Vector2(0, 1));
    const Vector2 free = glm::max(screen - taken, Vector2(1));
    // Shrinks but never enlarges. The island may lose a twentieth of its width at each side. A
    // portrait screen of 360 by 640 with a dialog leaves 360 by 330, so the scale is the least of
    // 1, 0.91 and 0.79.
    const float scale = std::min({1.0f, free.x / (kIslandSize.x * 0.9f), free.y / 420});
    const Vector2 island(free.x / 2, taken.y + free.y / 2 - (landscape ? 42 : 60) * scale);
    const float horizon = island.y + 22 * scale;

    // Reaches 1 dp below the horizon, so that no gap opens between sky and sea.
    sky_->Stretch({0, horizon / screen.y}, ui::kTopRight, {.Bottom = -1});
    sea_->Stretch(ui::kBottomLeft, {1, horizon / screen.y});
    const auto put = [&](ui::Rectangle& part, Vector2 offset, float size) {
        part.SetAnchoredPosition(island + offset * scale);
        part.Object().SetLocalScale(Vector3(size * scale));
    };
    // In units before scaling. A quarter of the height beyond 420 lifts the logo: at 360 by 640
    // without a dialog the scale is 0.91, the height counts as 704, and the rise is 180 + 71 =
    // 251.
    const float logoRise = 180 + 0.25f * std::max(0.0f, free.y / scale - 420);
    put(*island_, {0, 0}, 1);
    put(*logo_, {0, logoRise + 2.5f * std::sin(seconds * 1.2f)}, 0.86f);
    put(*gulls_, {150 + 14 * std::sin(seconds * 0.4f), 92 + 5 * std::sin(seconds * 0.9f)}, 1);
}

void TitlePicture::DriftClouds(float seconds) const {
    for (size_t i = 0; i < clouds_.size(); ++i) {
        const TitleCloud& cloud = kTitleClouds.at(i);
        // The course is longer than the sky by one cloud, so the jump back to the start happens
        // out of sight. With a sky of 360 and a cloud of 70 it is 430: the left side goes from -70
        // to 360.
        const float course = sky_->Width() + cloud.Width;
        const float right = std::fmod(cloud.Start.x * course + cloud.Speed * seconds, course);
        clouds_[i]->Area().SetAnchoredPosition({right - cloud.Width, cloud.Start.y * (sky_->Height() - 40)});
    }
}

void TitlePicture::RollWaves(float seconds) const {
    for (size_t i = 0; i < waves_.size(); ++i) {
        // The 2.4 radians between one wave and the next keep neighbours out of step.
        const float phase = seconds * 0.8f + 2.4f * static_cast<float>(i);
        const Vector2 spot = WaveSpot(i) * (sea_->Size() - Vector2(20, 14));
        waves_[i]->Area().SetAnchoredPosition(spot + Vector2(7 * std::cos(phase), 0));
        // Stays between 0.04 and 0.44, and peaks in the middle of the sway, where the cosine is 0.
        waves_[i]->SetAlpha(0.24f + 0.2f * std::sin(phase));
    }
}

}  // namespace tavo
