/*
 * Builds the start screen's canvas and keeps its title picture in step with the hub.
 * AddStartScreen binds each panel to the hub's own references; the hub can then show or hide them,
 * and the StartScreen component reads their state after each frame. From that it decides whether
 * the picture shows, how opaque it is, whether it makes room for a dialog, and whether the loading
 * status is visible.
 */
#include "scenes/start/start_screen.h"

#include <algorithm>

#include "engine/ui/fade_group.h"
#include "scenes/kit/kit.h"
#include "scenes/start/offline_lobby.h"
#include "scenes/start/start_dialogs.h"
#include "scenes/start/title_picture.h"
#include "town_ui/widgets/loading_rotator.h"

namespace tavo {
namespace {

// One turn in 360 / 240 = 1.5 seconds.
constexpr float kSpinnerDegreesPerSecond = -240;
constexpr Vector2 kStatusSize{330, 42};
constexpr Vector2 kStatusOffset{0, 14};

/// Keeps the one title picture behind whichever of the hub's panels is up, and over a town that is not built yet.
class StartScreen : public Component {
public:
    Ref<StaticManager> Hub;
    Ref<TitlePicture> Picture;
    Ref<ui::FadeGroup> PictureFade;
    Ref<ui::FadeGroup> LoadingFade;
    std::vector<Ref<SceneObject>> Status;  ///< The loading panel's parts, which give way to a dialog.

    void OnAfterFrame() override {
        const bool dialog =
            Hub->LoginPanel->IsActive() || Hub->ServerSelectPanel->IsActive() || Hub->UpdatePanel->IsActive();
        // Before the first loading is done there is no town to show through, so the picture stays
        // solid even if no panel is up.
        const bool opaque = dialog || !Hub->FirstTimeDone;
        const bool shown = opaque || Hub->LoadingPanel->IsActive();
        Picture->Object().SetActive(shown);
        if (!shown) return;

        // Comes after SetActive, since TitlePicture::OnDisable sets its room back to 0.
        Picture->MakeRoom(dialog);
        // Once the town stands, the picture takes the loading panel's alpha, so that both fade as
        // one.
        PictureFade->Alpha = opaque ? 1 : LoadingFade->Alpha;
        // Hides the parts and not the loading panel itself, whose active state belongs to the hub
        // and is read above.
        for (const Ref<SceneObject>& part : Status) part->SetActive(!dialog);
    }
};

kit::Node LoadingPanel(StartScreen& screen) {
    using namespace kit;
    // The plate and the text are siblings with the same height and offset, both bound to Status.
    // The text is 330 - 88 = 242 dp wide, which leaves 44 dp at each end; the spinner's centre is
    // 24 dp in.
    return Group("LoadingPanel",
        {
            Group("Plate", {Icon("Spinner", "spinner")
                                   .At(ui::kMiddleLeft, {24, 0})
                                   .Pivot(ui::kCentre)
                                   .With<LoadingRotator>(
                                       [](LoadingRotator& rotator) { rotator.speed = kSpinnerDegreesPerSecond; })})
                .On(Backing::Pill)
                .Size(kStatusSize.x, kStatusSize.y)
                .At(ui::kBottom, kStatusOffset)
                .Bind(screen.Status),
            Label("LoadingText", "Loading...", Style::Hud)
                .OneLine()
                .Centred()
                .Size(kStatusSize.x - 88, kStatusSize.y)
                .At(ui::kBottom, kStatusOffset)
                .Bind(screen.Status),
        })
        .Fade()
        .Bind(screen.LoadingFade);
}

}  // namespace

void AddStartScreen(const TownScene& town) {
    StaticManager& hub = town.Hub;
    SceneObject& root = town.Root.AddObject("StartScreen");
    // Lets a lobby visit hide the whole canvas, this component included, and show it again.
    town.Manager<OfflineLobby>().StartScreen = root;
    // The builder may capture locals by reference because ApplyTo uses it before this function
    // returns. It must bind all the panels, hidden ones too, since OnAfterFrame reads them without
    // a test.
    kit::Owned<StartScreen>("", [&](StartScreen& screen) {
        screen.Hub = hub;
        return kit::Screenful("", kStartScreenOrder,
            {
                TitlePicture::Describe("Title").Fade().Bind(screen.Picture).Bind(screen.PictureFade),
                LoadingPanel(screen).Bind(hub.LoadingPanel),
                LoginPanel(hub).Hidden().Bind(hub.LoginPanel),
                ServerSelectPanel(town).Hidden().Bind(hub.ServerSelectPanel),
                UpdatePanel().Hidden().Bind(hub.UpdatePanel),
            });
    }).ApplyTo(root);
}

}  // namespace tavo
