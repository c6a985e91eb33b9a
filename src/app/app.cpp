/*
 * Sets up one run of the game and chooses its first scene. The engine is a member, so it exists
 * before the constructor's body sets the window size, services, data folder and settings;
 * LoadFirstScene is a separate call to make after that.
 */
#include "app/app.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include <fmt/format.h>

#include "engine/platform/config.h"
#include "engine/platform/environment.h"
#include "engine/platform/screen.h"
#include "engine/scene/scenes.h"
#include "scenes/dev/dev_scenes.h"
#include "scenes/town_scene.h"
#include "services/services.h"

namespace tavo {
namespace {

void UseDataFolder(const std::filesystem::path& folder) {
    std::error_code error;
    // A folder that already exists is no error here.
    std::filesystem::create_directories(folder, error);
    if (error) throw std::system_error(error, fmt::format("Cannot use the data folder {}", folder.string()));
    SetDataFolder(folder);
}

void LoadDevScene(const std::string& name) {
    const std::vector<DevScene> scenes = DevScenes();
    const auto scene = std::ranges::find(scenes, name, &DevScene::Name);
    if (scene == scenes.end()) throw UsageError(fmt::format("There is no development scene named {}", name));
    EngineState<Scenes>().LoadNow(fmt::format("{}{}", name, kSceneExtension), scene->Build);
}

}  // namespace

App::App(Options options) : options_(std::move(options)) {
    SetDevelopmentBuild(options_.Development);
    Screen::SetWindowSize(options_.Size);
    Services::Current() = Services::Local();
    UseDataFolder(options_.DataFolder);
    // The data folder has to be set by now, since the file is looked up in it. The options'
    // settings are applied after the file's, so that the command line has the last word.
    Config::OverrideFromFile(DataFolder() / "settings.conf");
    for (const auto& [key, value] : options_.Settings) Config::Override(key, value);
}

void App::LoadFirstScene() const {
    if (options_.Scene.empty()) {
        LoadTownScene();
    } else {
        LoadDevScene(options_.Scene);
    }
}

}  // namespace tavo
