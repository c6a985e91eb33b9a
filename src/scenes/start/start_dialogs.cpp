/*
 * Describes the login, server-select and update dialogs as nodes, which come to life when the
 * start screen applies them. BesideTitle wraps each in a holder that moves when the screen turns.
 * The login buttons call the hub directly, while the server panel has a form component that keeps
 * references to its inputs and passes their texts to the hub or the emulator.
 */
#include "scenes/start/start_dialogs.h"

#include "core/scene_flow/scene_asset_bundle_loader.h"
#include "engine/platform/config.h"
#include "protocol/emulator/debug_ui.h"
#include "scenes/kit/kit.h"
#include "scenes/start/offline_lobby.h"
#include "scenes/start/title_picture.h"

namespace tavo {
namespace {

constexpr Vector2 kStartDialogSize{330, 0};

/// Holds a dialog in the room that the title picture leaves.
kit::Node BesideTitle(std::string name, const kit::Node& dialog) {
    // The dialog is the holder's child, so a turn of the screen rewrites the holder's edges and
    // leaves the dialog itself untouched.
    return kit::Group(std::move(name), {dialog}).WhenTurned([](SceneObject& panel, bool landscape) {
        constexpr Vector2 room = TitlePicture::kDialogRoom;
        if (landscape) {
            // Both anchors lie on the right edge, so the insets alone give the width: the holder
            // runs from 290 dp to 8 dp short of that edge, over the full height.
            ui::Rectangle::Of(panel).Stretch(ui::kBottomRight, ui::kTopRight, {.Left = -room.x, .Right = theme::kGap});
        } else {
            // The same along the bottom edge: the top lies 310 + 30 = 340 dp above it, over the
            // full width.
            ui::Rectangle::Of(panel).Stretch(ui::kBottomLeft, ui::kBottomRight, {.Top = -room.y - 30});
        }
    });
}

/// Hands the server-select panel's inputs to those who need them.
class ServerSelectForm : public Component {
public:
    Ref<ui::TextInput> Address;
    Ref<ui::TextInput> UserId;
    Ref<DebugUi> Emulator;
    Ref<ui::Button> StartTraffic;
    Ref<ui::Button> StopTraffic;

    // Reads the inputs at the press and passes them on as typed, empty ones included.
    void Confirm() const { StaticManager::Instance()->SetServer(Address->GetText(), UserId->GetText()); }

    void RunEmulator() const {
        // An empty input keeps the address that the emulator already has, so after a run with a
        // typed address, clearing the input and starting again uses the same one.
        if (!Address->GetText().empty()) Emulator->GameServerIp = Address->GetText();
        Emulator->StartTestRun();
    }

    // Asks the emulator anew in each frame, so the buttons follow a run that ends by itself as
    // well as one that is stopped. They are set to opposites: one can be pressed while the other
    // cannot.
    void OnFrame() override {
        StartTraffic->SetInteractable(!Emulator->IsTestRunning());
        StopTraffic->SetInteractable(Emulator->IsTestRunning());
    }
};

}  // namespace

kit::Node LoginPanel(StaticManager& hub) {
    using namespace kit;
    // No button closes the panel here. The hub can do so through its own reference, which
    // AddStartScreen binds.
    return BesideTitle("LoginPanel",
        ParchmentDialog("Login", "Welcome", kStartDialogSize,
            {
                Label("Greeting", "Your island awaits!", Style::Heading).Centred(),
                TextButton("Play Games Login", "Google Play Games", Hue::Green, "play")
                    .OnClick(hub, &StaticManager::LoginWithGPGS),
                TextButton("Facebook Login", "Facebook", Hue::Blue, "social")
                    .OnClick(hub, &StaticManager::LogInWithFacebook),
                TextButton("Guest Login", "Play as a guest", Hue::Wood, "profile")
                    .OnClick(hub, &StaticManager::LogInAsGuest),
                Label("Notice", "Sign-in is local:\nyour account stays on this device.", Style::Caption).Centred(),
            }));
}

kit::Node ServerSelectPanel(const TownScene& town) {
    using namespace kit;
    auto& emulator = town.Manager<DebugUi>();
    emulator.MainCamera = town.MainCamera.Object();
    emulator.ExtraScene = SceneAssetBundleLoader::LobbyScenePath();
    auto& lobby = town.Manager<OfflineLobby>();
    // OfflineLobby reads the emulator through this reference when a visit starts, so it is set
    // before the button that opens the lobby exists. The lobby's other reference, StartScreen,
    // comes from AddStartScreen.
    lobby.Debug = emulator;

    // The form is handed to the builder, which describes the inputs that bind to its fields. The
    // two captures refer to managers of the scene and not to locals, so they hold after this
    // function returns.
    return BesideTitle(
        "ServerSelectPanel", Owned<ServerSelectForm>("ServerSelect", [&emulator, &lobby](ServerSelectForm& form) {
            // OnFrame uses this without a test, so it is set before anything else.
            form.Emulator = emulator;
            return Dialog("", "Server", kStartDialogSize,
                {
                    InputBox("AddressInput", fmt::format("Address ({})", Config::Text("GameServerHost")))
                        .Bind(form.Address),
                    InputBox("UserID", "User id (optional)").Bind(form.UserId),
                    TextButton("Connect", "Connect", Hue::Green).OnClick(form, &ServerSelectForm::Confirm),
                    Row("Emulator",
                        {
                            MenuButton("StartTraffic", "play", "Traffic")
                                .OnClick(form, &ServerSelectForm::RunEmulator)
                                .Bind(form.StartTraffic),
                            MenuButton("StopTraffic", "cancel", "Stop")
                                .OnClick(emulator, &DebugUi::DEBUG_1)
                                .Bind(form.StopTraffic),
                            MenuButton("OfflineLobby", "arena", "Lobby").OnClick(lobby, &OfflineLobby::Open),
                        })
                        .Centred()
                        .Gap(2 * theme::kGap),
                });
        }));
}

kit::Node UpdatePanel() {
    using namespace kit;
    // GoToStore is passed without an object, so this panel needs no hub, unlike the login panel.
    return BesideTitle("UpdatePanel",
        ParchmentDialog("Update", "Update needed", kStartDialogSize,
            {
                Row("Emblem", {Icon("Icon", "upgrade", 56)}).Centred(),
                Label("Heading", "A new Tavo is here!", Style::Heading).Centred(),
                Label("Text", "This version can no longer reach your island. Update to play on; your town is safe.")
                    .Centred(),
                TextButton("GoToStore", "Go to the store", Hue::Gold, "shop").OnClick(&StaticManager::GoToStore),
            }));
}

}  // namespace tavo
