/*
 * Sets up the managers that work behind the town scene and joins their events to the engine.
 * AddClientCore runs one helper for each concern; they take the scene by const reference, yet
 * change the hub and the managers that it leads to. Three subscriptions made here do the later
 * work: world visibility sets the camera's layers, a buffer resize goes to Rendering, and the use
 * of a control plays the click.
 */
#include "scenes/start/client_core.h"

#include "core/promotion/ads_manager.h"
#include "core/scene_flow/scene_asset_bundle_loader.h"
#include "core/settings/dynamic_resolution_manager.h"
#include "core/settings/sound_manager.h"
#include "core/storage/storage_manager.h"
#include "engine/platform/config.h"
#include "engine/render/rendering.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/sprites/sprite_library.h"
#include "protocol/connection/network_manager.h"

namespace tavo {
namespace {

constexpr float kMusicVolume = 0.55f;

void SetUpHub(const TownScene& town) {
    town.Manager<NetworkManager>();
    town.Hub.UserId = Config::Text("UserId");
    town.Hub.LocalAppSettingsSO = AppSettingsDataHolder::Load();
    // Hiding the world just empties the camera's layer mask, so the camera object itself stays
    // active and showing the world again needs no more than the full mask.
    town.Hub.OnWorldVisible.Add(
        town.MainCamera, [](Camera& camera, bool visible) { camera.Layers = visible ? kAllLayers : 0; });
}

void AddSceneFlow(const TownScene& town) {
    town.Manager<TavoSceneManager>();
    town.Manager<SceneAssetBundleLoader>();
    town.Manager<InterSceneManager>().MapObjects.emplace_back(town.World);
}

void AddDeviceSettings(const TownScene& town) {
    auto& settings = town.Manager<SettingsManager>();
    // AddTownsfolk multiplies this by PeopleBaseNumber, 5 * 40 = 200 people, so these values must
    // be set before the ambience is added.
    settings.SlidersMaxValue = 5;
    settings.PeopleBaseNumber = 40;
    settings.TreesBaseNumber = 10;
    settings.CloudsDistanceBase = 15;
    town.Manager<DynamicResolutionManager>().OnResizeBuffers.Add(&Rendering::SetBufferScale);
}

void AddSound(const TownScene& town) {
    auto& sound = town.Manager<SoundManager>();
    // Music and effects get a source each, so the music's volume leaves the effects alone.
    sound.MusicAS = town.Managers.AddChild("Music").Add<AudioSource>();
    sound.MusicAS->SetVolume(kMusicVolume);
    sound.SFXAS = town.Managers.AddChild("Effects").Add<AudioSource>();
    sound.Music = {AudioClip::Load("music/harbour_morning"), AudioClip::Load("music/lantern_evening")};
    sound.SFX = {AudioClip::Load("effects/window_open"), AudioClip::Load("effects/order_placed"),
        AudioClip::Load("effects/coins_earned"), AudioClip::Load("effects/building_placed"),
        AudioClip::Load("effects/button_click"), AudioClip::Load("effects/pop_up_open")};
    ui::ControlUsed().Add(sound, &SoundManager::PlaySFX, SoundManager::SFXSound::ButtonClick);
}

}  // namespace

void AddClientCore(const TownScene& town) {
    SetUpHub(town);
    AddSceneFlow(town);
    AddDeviceSettings(town);
    AddSound(town);
    town.Manager<AdsManager>();
    town.Manager<StorageManager>().DefaultAvatar = ui::FindSprite("icons/profile");
}

}  // namespace tavo
