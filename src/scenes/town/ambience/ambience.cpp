/*
 * Gives a finished town world its light through the day, its clouds and its people. Each helper
 * creates a manager or component, fills in its figures and links it to those that need it: the
 * buildings manager gets the day cycle and the people, and the cloud setting's event reaches the
 * clouds. The client core's settings must be in place first, since the number of people is worked
 * out from them once, here.
 */
#include "scenes/town/ambience/ambience.h"

#include "engine/models/model.h"
#include "scenes/town/ambience/townsfolk.h"
#include "scenes/town/town_world.h"
#include "town/ambience/clouds_manager.h"
#include "town/ambience/day_night_manager.h"
#include "town/ambience/people_manager.h"
#include "town/ambience/sky_cycle.h"
#include "town/buildings/buildings_manager.h"
#include "town/render_helpers/material_helpers.h"

namespace tavo {
namespace {

constexpr Ambience kTwilight{.SkyLight = Color::Hex(0xC890A0),
    .GroundLight = Color::Hex(0xC8805C),
    .Zenith = Color::Hex(0x5A54A0),
    .Haze = Color::Hex(0xF0A880)};

void AddDayAndNight(const TownScene& town) {
    const Lighting day = Lighting::Daylight(kTownYaw);
    const Lighting night = Lighting::Moonlight(kTownYaw);
    // Used without a test, so the world must already hold an object of this name.
    SceneObject& daylight = *town.World.Find("Daylight");
    auto& cycle = daylight.Add<DayNightManager>();
    cycle.DayLight = day.Sun.Tint;
    cycle.NightLight = night.Sun.Tint;
    town.Manager<BuildingsManager>().DayNight = cycle;

    auto& sky = daylight.Add<SkyCycle>();
    sky.Day = day.Air;
    sky.Twilight = kTwilight;
    sky.Night = night.Air;

    // From straight above and at any hour, so that the streets never sink into the dark.
    auto& streets = daylight.AddChild("PavementLight").Add<Light>();
    streets.Object().SetEulerAngles({90, 0, 0});
    streets.Tint = Color::Hex(0xB8C0FF);
    streets.Intensity = 0.04f;
}

ObjectTemplate CloudTemplate(float length, const MaterialPtr& solid, const MaterialPtr& transparent) {
    // Loaded once for each template, so the clouds made from it share a mesh. The seed follows the
    // length, 8 for 0.8 and 11 for 1.1, which sets the two shapes apart.
    const MeshPtr mesh = LoadModel("sky/cloud", {{"length", length}, {"seed", length * 10}}).RootMesh();
    // Captures by value, so the template shares ownership of the mesh and materials and can make
    // clouds long after this function has returned.
    return {"Cloud", [=](SceneObject& cloud) {
                cloud.AddChild("Solid").Add<MeshRenderer>(mesh, solid);
                SceneObject& copy = cloud.AddChild("Transparent");
                copy.Add<MeshRenderer>(mesh, transparent);
                // Over the smoke and the effects, which are all below them.
                auto& order = copy.Add<MaterialRenderQ>();
                order.RenderQ = {kTransparentQueue + 100};
                order.ApplyOnShared = true;
                // A cloud starts with its solid mesh alone; both copies have the same shape and
                // place.
                copy.SetActive(false);
            }};
}

void AddClouds(const TownScene& town) {
    const auto solid = std::make_shared<Material>("cloud");
    // A copy, so that the blending set below leaves the solid material as it is. All clouds share
    // this one, and a change to its alpha shows on all their transparent copies.
    const auto transparent = std::make_shared<Material>(*solid);
    transparent->SetBlending(Blending::Alpha);
    // Writes depth in spite of the blending, so that a cloud's near side can hide its far side.
    transparent->SetInt("_ZWrite", 1);
    transparent->SetFloat("_Alpha", 0);

    auto& clouds = town.World.AddChild("Clouds").Add<CloudsManager>();
    clouds.TransparentCloudMaterial = transparent;
    clouds.CloudPrefabs = {CloudTemplate(0.8f, solid, transparent), CloudTemplate(1.1f, solid, transparent)};
    clouds.MaxClouds = 48;
    clouds.SpawnAreaCenter = {KeshServer::kMapCentre, 14, KeshServer::kMapCentre};
    clouds.SpawnArea = {210, 3, 190};
    clouds.MinScale = {1.3f, 1.3f, 1.2f};
    clouds.MaxScale = {2.2f, 1.8f, 1.7f};
    clouds.Speed = 0.45f;
    clouds.TweenDuration = 0.8f;
    town.Manager<SettingsManager>().OnCloudsChanged.Add(clouds, &CloudsManager::MustUpdate);
}

void AddTownsfolk(const TownScene& town) {
    const auto& settings = town.Manager<SettingsManager>();
    auto& people = town.Manager<PeopleManager>();
    people.EnablePeople = true;
    people.Peasants = LoadTownsfolk();
    // 5 * 40 = 200 with the figures from AddDeviceSettings. Both limits are the same, so the
    // second holds back nobody whom the first lets in. A later change of the settings does not
    // alter them here.
    people.MaxPeasants = people.MaxVisiblePeasants = settings.SlidersMaxValue * settings.PeopleBaseNumber;
    // Listed by itself because it hangs under Managers, where the entry for World does not cover
    // it.
    town.Manager<InterSceneManager>().MapObjects.emplace_back(town.Managers.AddChild("People"));
    town.Manager<BuildingsManager>().People = people;
}

}  // namespace

void AddAmbience(const TownScene& town) {
    AddDayAndNight(town);
    AddClouds(town);
    AddTownsfolk(town);
}

}  // namespace tavo
