/*
 * Adds the small things that make a plot look lived in: smoke, lamplight, kerbs, connectors,
 * stones and flowers. The three public functions each hang new children or components on the
 * object they are given. Smoke and lamplight share their costly resources through EngineState,
 * while the small models go through AddTrim, which gives them one draw distance and turns their
 * shadows off. Pieces along the sides are worked out for one side and turned by 90 degrees for the
 * rest.
 */
#include "scenes/town/ambience/dressing.h"

#include "engine/physics/collider.h"
#include "engine/render/lightmaps/lamp_bakery.h"
#include "engine/scene/engine.h"
#include "town/ambience/prefab_lightmap_data.h"
#include "town/decoration/decoration.h"

namespace tavo {
namespace {

/// Nothing here is drawn from the highest zoom, where it would be a few pixels and cost many draw calls.
constexpr float kTrimSeenWithin = 48;
constexpr float kLamplightHeight = 0.1f;  ///< Clears paving and kerbs.
constexpr int kSidesOfPlot = 4;

/// What all chimneys share. Reached through EngineState.
struct Plume {
    static constexpr int kPuffs = 8;
    static constexpr Vector3 kDrift{1.1f, 2, 0.1f};

    Plume() {
        MeshData puffs;
        for (int puff = 0; puff < kPuffs; ++puff) {
            // The shader places them; these positions only make the bounds, whichever way the house is turned.
            const auto corner = [puff](float u, float v) {
                // Runs from -1.1 to 1.1 and serves as both x and z, so the quad stands on the
                // diagonal and its bounds are 2.2 by 2 by 2.2.
                const float reach = (u * 2 - 1) * kDrift.x;
                return Vertex{.Position = {reach, v * kDrift.y, reach},
                    .Uv = {u, v},
                    .Color = Pixel::From({static_cast<float>(puff) / kPuffs})};
            };
            // All puffs have the same corners; the vertex colour alone tells them apart, for
            // example 3 / 8 = 0.375 for puff 3.
            puffs.AddQuad(corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0));
        }
        Puffs = std::make_shared<Mesh>(std::move(puffs));
        Look->SetBlending(Blending::Alpha);
        // Just ahead of the transparent queue, so the smoke is drawn before the things in it.
        Look->SetRenderQueue(kTransparentQueue - 1);
        // The same drift shapes the bounds above. If the shader had a larger one, smoke could
        // vanish while still in view.
        Look->SetVector("_Drift", {kDrift, 0});
        Look->SetFloat("_Seconds", 4.5f);
        Look->SetFloat("_SeenWithin", kTrimSeenWithin);
    }

    MeshPtr Puffs;
    // Made by this initialiser before the constructor's body runs, which is why the body can use
    // it.
    MaterialPtr Look = std::make_shared<Material>("smoke");
};

void AddSmoke(SceneObject& object) {
    const Plume& plume = EngineState<Plume>();
    if (object.Name().starts_with("Smoke")) {
        // Adds a component and no child, so the list of children walked below does not change on
        // the way.
        object.Add<MeshRenderer>(plume.Puffs, plume.Look).SetDistanceRange(0, kTrimSeenWithin);
    }
    for (SceneObject* child : object.Children()) AddSmoke(*child);
}

void AddLamplight(SceneObject& parts, const Model& model) {
    auto& bakery = EngineState<LampBakery>();
    const std::optional<BakedLamps>& lamps = bakery.Bake(model.RootMesh());
    // A model for which the bakery has no lamps gets neither a pool nor lightmap data.
    if (!lamps) return;
    SceneObject& pool = parts.AddChild("Lamplight");
    const Rect& ground = lamps->Ground;
    // The ground is a flat rectangle, so its y becomes the world's z, and its height the scale
    // along z.
    pool.SetLocal(
        {ground.Centre().x, kLamplightHeight, ground.Centre().y}, kNoRotation, {ground.Width(), 1, ground.Height()});
    auto& baked = parts.Add<PrefabLightmapData>();
    baked.m_Lightmaps = {lamps->Lightmap};
    // The 0 is the index into m_Lightmaps, which has this one entry.
    baked.m_RendererInfo = {{pool.Add<LightmapRenderer>(bakery.GroundMesh()), 0, lamps->ScaleOffset}};
}

SceneObject& AddTrim(SceneObject& parent, std::string name, std::string_view model, Vector3 place, float yaw = 0) {
    SceneObject& piece = parent.AddChild(std::move(name));
    piece.SetLocal(place, FromEuler({0, yaw, 0}), Vector3(1));
    const Model look = LoadModel(model);
    auto& renderer = piece.Add<MeshRenderer>(look.RootMesh(), look.Materials());
    renderer.SetDistanceRange(0, kTrimSeenWithin);
    renderer.SetFineDistance(kTrimSeenWithin);
    renderer.SetShadows(ShadowCasting::Off);
    return piece;
}

/// One for each cell along each edge, where it lies so that it looks outwards.
void AddConnectors(SceneObject& holder, Vector2Int size) {
    constexpr float kInset = 0.3f;
    constexpr float kLift = 0.15f;  ///< Their rays pass over pavements.
    for (int side = 0; side < kSidesOfPlot; ++side) {
        const float yaw = 90.0f * static_cast<float>(side);
        // Swapped for the odd sides, so that x is the length of the side at hand and y the depth
        // behind it.
        const Vector2Int turned = side % 2 == 0 ? size : Vector2Int(size.y, size.x);
        const Vector2 half = Vector2(turned) / 2.0f;
        for (int cell = 0; cell < turned.x; ++cell) {
            // In the side's own frame, where z points outwards; the turn by yaw below carries it
            // to its place on the plot.
            const Vector3 place(static_cast<float>(cell) + 0.5f - half.x, kLift, half.y - kInset);
            // Drops a piece that lies at least as far along the side as it does outwards. On a
            // plot of 2 by 3, the sides of three cells have z = 1 - 0.3 = 0.7, so the cells at -1
            // and 1 are dropped and the one at 0 stays. The sides of two have z = 1.2 and keep
            // both.
            if (std::abs(place.x) >= place.z) continue;
            SceneObject& piece = AddTrim(holder, "Paving", "props/connector", FromEuler({0, yaw, 0}) * place, yaw);
            piece.SetLayer(kGroundworkLayer);
            piece.Add<BoxCollider>(Vector3(kInset));
        }
    }
}

}  // namespace

void AddHearthAndLamps(SceneObject& parts, const Model& model) {
    AddSmoke(parts);
    AddLamplight(parts, model);
}

void AddKerbs(SceneObject& parts) {
    // Just over the neighbouring cell, which is where each looks for pavement.
    constexpr float kKerbOffset = 0.54f;
    SceneObject& paving = parts.AddChild("Paving");
    paving.Add<PavementBehaviour>();
    SceneObject& surface = paving.AddChild("Surface");
    surface.SetLayer(kGroundworkLayer);
    surface.Add<PavementMain>();
    surface.Add<BoxCollider>(Vector3(1, 0.08f, 1));
    for (int side = 0; side < kSidesOfPlot; ++side) {
        const float yaw = 90.0f * static_cast<float>(side);
        const Vector3 place = FromEuler({0, yaw, 0}) * kForward * kKerbOffset;
        // The kerb and the seam of a side share one place, and both start hidden.
        AddTrim(paving, "Side", "props/kerb", place, yaw).SetActive(false);
        AddTrim(paving, "SideBlend", "props/seam", place, yaw).SetActive(false);
    }
}

void AddFoundation(SceneObject& parts, Vector2Int size) {
    SceneObject& foundation = parts.AddChild("UnderHouse");
    foundation.Add<UnderHouseBehaviour>();
    AddConnectors(foundation.AddChild("Connector"), size);

    SceneObject& corners = foundation.AddChild("Default");
    SceneObject& props = parts.AddChild("Props");
    const Vector3 half = Vector3(size.x, 0, size.y) / 2.0f;
    for (const float side : {-1.0f, 1.0f}) {
        // The factor's y of 0 cancels the inset that the subtraction also takes from the height.
        // On a plot of 2 by 2 the stones lie at x = -0.75 and 0.75, z = -0.75, and the pots at z =
        // 0.84.
        AddTrim(corners, "Stones", "scenery/pebbles", (half - 0.25f) * Vector3(side, 0, -1));
        AddTrim(props, "Pot", "props/flower_pot", (half - 0.16f) * Vector3(side, 0, 1));
        // The factor along z changes sign with the side, so the two clumps do not face each other:
        // one stands a little forward of the middle, the other a little behind it.
        AddTrim(props, "Flowers", "scenery/flowers", (half - 0.1f) * Vector3(side, 0, side * 0.3f));
    }
    // Sits on Props, so it works on the pots and flowers; the stones are under another parent and
    // stay as placed.
    auto& chance = props.Add<ChildrenRandomizer>();
    chance.DeactivationProbability = 0.4f;
    chance.RandomizeRotationY = true;
    chance.ScalePercentangeX = chance.ScalePercentangeZ = 0.12f;
    chance.ScalePercentangeY = 0.25f;
}

}  // namespace tavo
