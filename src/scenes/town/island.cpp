/*
 * Builds the island's ground, sea, navigation surface, scenery and land sale, and connects them.
 * The terrain has to come first, because both the TerrainMod manager and the water refer to it;
 * the hub and the scenery then refer to that manager. The land marker is only handed over as a
 * template, so its buoys and price panel are built when one is spawned.
 */
#include "scenes/town/island.h"

#include "engine/models/model.h"
#include "engine/navigation/navigation_surface.h"
#include "engine/terrain/terrain_collider.h"
#include "engine/terrain/water.h"
#include "engine/time/tween.h"
#include "scenes/kit/kit.h"
#include "scenes/town/scenery_catalogue.h"
#include "scenes/town_ui/town_layout.h"
#include "town/terrain/terrain_mod.h"
#include "town/terrain/terrain_ui.h"

namespace tavo {
namespace {

constexpr float kWaterLevel = 1.2f;
/// Beyond the map on each side: further than the camera sees from its edge.
constexpr float kSeaMargin = 320;

constexpr std::array<TerrainLayer, kTerrainLayers> kGroundLayers{{
    {Color::Hex(0xD8C48E), Color::Hex(0xC4AC78, 0.4f)},  // Sea floor.
    {Color::Hex(0xF6DA98), Color::Hex(0xE6C480, 0.4f)},  // Sand.
    {Color::Hex(0x6CAA48), Color::Hex(0x52923C, 0.8f)},  // Dark grass.
    {Color::Hex(0x5E9650), Color::Hex(0x78A05C, 0.7f)},  // Mountain turf.
    {Color::Hex(0x8CBE50), Color::Hex(0x6EA844, 0.8f)},  // Light grass.
}};

constexpr WaterColors kSeaColors{.Foam = Color::Hex(0xF7FFFF),
    .Shore = Color::Hex(0x9CE8D8),
    .Shallows = Color::Hex(0x40CCD0),
    .Sea = Color::Hex(0x219ECE),
    .Deep = Color::Hex(0x1A6EBA)};

// The tree writes its price text and its panel back into the marker and sends presses of Buy to
// it, so BuildLandMarker adds the component before it builds this. The panel starts hidden.
kit::Node LandPanel(SegmentHilighter& marker) {
    using namespace kit;
    return Column("LandPanel",
        {
            PriceTag("Price", "coins").Centred().Bind(marker.PriceValue, "Text"),
            TextButton("Buy", "Buy land", Hue::Green, "land").OnClick(marker, &SegmentHilighter::OnBuy),
        })
        .On(Backing::Wood)
        .Pad(10, 8)
        .Gap(2)
        .At(ui::kCentre)
        .Hidden()
        .Bind(marker.Panel);
}

void BuildLandMarker(SceneObject& object) {
    auto& marker = object.Add<SegmentHilighter>();
    marker.YOffset = 0.5f;
    marker.AffordableColor = kWhite;
    marker.TooDearColor = theme::kRed;

    SceneObject& buoys = LoadModel("town/land_marker").Instantiate(&object);
    buoys.SetLocalScale(Vector3(0.8f));
    // The buoys pop up from 0.8 to full size in a quarter of a second, and OutBack carries them
    // slightly past 1 before they settle.
    Tween::Scale(buoys, Vector3(1), 0.25f).SetEase(Ease::OutBack);
    // Built under the marker's object and not under the buoys, so their tween does not scale the
    // panel.
    kit::Screenful("Canvas", kMapControlsOrder, {LandPanel(marker)}).Build(object);
}

Terrain& AddGround(const TownScene& town) {
    SceneObject& ground = town.World.AddChild("Terrain");
    auto& terrain = ground.Add<Terrain>(std::make_shared<TerrainData>(KeshServer::kMapSize), kGroundLayers);
    terrain.SetWaterLevel(kWaterLevel);
    terrain.RiseSeconds = 1.8f;
    // The collider takes the same data object as the terrain, so there is one source for the
    // ground that is seen and the ground that is hit.
    ground.Add<TerrainCollider>(terrain.Data());
    return terrain;
}

SceneObject& AddSea(const TownScene& town, Terrain& terrain) {
    // The rectangle lies in x and z, so its y stands for world z. It runs from -320 to the map's
    // size plus 320, which makes each side 640 longer than the map.
    const Rect extent{Vector2(-kSeaMargin), Vector2(KeshServer::kMapSize + kSeaMargin)};
    SceneObject& sea = town.World.AddChild("Water");
    sea.Add<Water>(terrain, extent, kSeaColors);
    // The box is 1.2 high and centred at 0.6, so it reaches from 0 up to the water level and its
    // top face is the sea's surface.
    sea.Add<BoxCollider>(Vector3(extent.Width(), kWaterLevel, extent.Height()),
        Vector3(extent.Centre().x, kWaterLevel / 2, extent.Centre().y));
    return sea;
}

}  // namespace

void AddIsland(const TownScene& town) {
    Terrain& terrain = AddGround(town);
    auto& builder = town.Manager<TerrainMod>();
    builder.AttachedTerrain = terrain;
    town.Hub.Terrain = builder;

    // Beside the buildings, since a surface only minds the blockers of its own scene.
    builder.NavMesh = town.Managers.AddChild("Navigation").Add<NavigationSurface>();
    // Objects below Managers stay active, so the surface must be listed here to be switched off
    // with the map while the arena is open.
    town.Manager<InterSceneManager>().MapObjects.emplace_back(builder.NavMesh->Object());

    auto& scenery = town.World.AddChild("Scenery").Add<Scenery>();
    scenery.Island = builder;
    scenery.Kinds = LoadScenery();
    scenery.Peak = PeakTemplate();

    auto& sale = town.World.AddChild("Land Sale").Add<TerrainUI>();
    sale.Water = AddSea(town, terrain);
    sale.SegmentHighlighter = ObjectTemplate("Land Marker", BuildLandMarker);
}

}  // namespace tavo
