/*
 * Makes icons of gear by photographing the real models. Each picture is a sprite over a texture
 * that holds a function: when that runs, it arranges drawables, captures them under a fixed angle
 * and returns the pixels. Armour is put together from rigid pieces at their sockets, the painted
 * part of the hero's body and an optional garment, while a weapon is one turned model. The
 * arranging functions own copies of what they need, since they outlive the call that made them.
 */
#include "scenes/arena/hero/gear_pictures.h"

#include <algorithm>

#include "arena/battle/dresser/character_equipment_utils.h"
#include "engine/render/capture.h"
#include "scenes/arena/hero/hero_parts.h"

namespace tavo {
namespace {

/// Longer than this, a weapon is drawn stouter than it is, or its haft would be a hairline in a slot.
constexpr float kLongWeapon = 1.7f;
constexpr float kLongWeaponGirth = 1.35f;

Drawable Placed(MeshPtr mesh, MaterialPtr material, const Matrix4& toWorld) {
    // Taken before the mesh is moved into the result, after which the pointer would be empty.
    const Bounds bounds = mesh->LocalBounds().Transformed(toWorld);
    return {.Geometry = std::move(mesh), .Materials = {std::move(material)}, .ToWorld = toWorld, .WorldBounds = bounds};
}

// Uses the model's first material alone, so the model must have at least one.
Drawable Placed(const Model& model, const Matrix4& toWorld) {
    return Placed(model.RootMesh(), model.Materials().front(), toWorld);
}

SpritePtr LazyPicture(std::function<std::vector<Drawable>()> arrange, const CaptureSettings& settings) {
    const auto paint = [arrange = std::move(arrange), settings] { return Capture(arrange(), settings)->Pixels(); };
    // The size is known up front, so the sprite can be laid out before its picture has been
    // painted.
    return Sprite::Whole(std::make_shared<Texture>(settings.Size.x, settings.Size.y, paint, Sampling{.Mipmaps = true}));
}

Matrix4 SocketAtRest(const std::string& name) {
    const Model skeleton = HeroPart("skeleton");
    const std::vector<Model::Node>& nodes = skeleton.Nodes();
    Matrix4 toModel(1);
    const auto socket = std::ranges::find(nodes, name, &Model::Node::Name);
    for (auto i = static_cast<int>(socket - nodes.begin()); i > 0; i = nodes.at(i).Parent)
        toModel = ComposeMatrix(nodes.at(i).Position, nodes.at(i).Rotation, Vector3(1)) * toModel;
    return toModel;
}

/// Pairs that are worn far apart move together to fill their picture.
Vector3 Closing(ItemType slot, float x) {
    const float gap = slot == ItemType::Glove ? 0.18f : slot == ItemType::Shoulder ? 0.16f : 0;
    // The shift goes towards x = 0 from either side: a glove at 0.5 moves to 0.32 and one at -0.5
    // to -0.32. For other slots than gloves and shoulders it is zero.
    return kRight * (x > 0 ? -gap : gap);
}

/// The triangles of `mesh` whose middle `atlas` paints.
MeshPtr PaintedPart(const Mesh& mesh, const Picture& atlas, ItemType slot) {
    const MeshData& whole = mesh.Data();
    MeshData part;
    for (size_t first = 0; first < whole.Indices.size(); first += 3) {
        const auto corners = std::span(whole.Indices).subspan(first, 3);
        Vector2 middle(0);
        for (const uint32_t corner : corners) middle += whole.Vertices[corner].Uv / 3.0f;
        // Only the texel under the triangle's middle is tested, so a triangle painted merely at a
        // corner is dropped and one with a bare corner is kept whole.
        const glm::ivec2 texel(middle * Vector2(atlas.Width() - 1, atlas.Height() - 1));
        if (atlas.At(texel.x, texel.y).A == 0) continue;
        for (const uint32_t corner : corners) {
            // Corners are not shared between triangles in the new mesh, so the indices simply
            // count up. The texture coordinates stay as they were and still fit the full atlas.
            part.Indices.push_back(static_cast<uint32_t>(part.Vertices.size()));
            Vertex& vertex = part.Vertices.emplace_back(whole.Vertices[corner]);
            vertex.Position += Closing(slot, vertex.Position.x);
        }
    }
    return std::make_shared<Mesh>(std::move(part));
}

std::vector<Drawable> ArrangeArmor(const ArmorDisplay& display) {
    std::vector<Drawable> drawables;
    for (const WornModel& worn : display.Models) {
        Matrix4 place = SocketAtRest(worn.Socket);
        // The fourth column holds the position, so the piece is shifted as a whole; the 0 leaves
        // the matrix's last component untouched.
        place[3] += Vector4(Closing(display.Slot, place[3].x), 0);
        drawables.push_back(Placed(HeroPart(worn.Model), place));
    }
    // Shared by the body part and the garment, which hold the same pointer, so what is set on it
    // further down reaches both. For a head or without paint it stays plain.
    auto cloth = std::make_shared<Material>();
    if (display.Paint && display.Slot != ItemType::Head) {
        const PixelRect whole = CharacterEquipmentUtils::GetTextureRect(ItemType::Skin);
        const PixelRect block = CharacterEquipmentUtils::GetTextureRect(display.Slot);
        // As large as the whole skin with only this slot's block filled in, so that the body's
        // texture coordinates need no change.
        Picture atlas(whole.Width, whole.Height);
        atlas.SetBlock(block.X, block.Y, display.Paint->Pixels());
        drawables.push_back(Placed(PaintedPart(*HeroPart("body").RootMesh(), atlas, display.Slot), cloth, Matrix4(1)));
        // Has to come after PaintedPart, which still reads the atlas that is moved away here.
        cloth->SetTexture("_MainTex", std::make_shared<Texture>(std::move(atlas)));
        cloth->SetBlending(Blending::Cutout);
        cloth->SetFloat("_Cutoff", 0.5f);
        // Only a part of the body is drawn, so one can look into its open ends, where single-sided
        // triangles would vanish.
        cloth->SetDoubleSided(true);
    }
    if (!display.Garment.empty()) drawables.push_back(Placed(HeroPart(display.Garment).RootMesh(), cloth, Matrix4(1)));
    return drawables;
}

}  // namespace

SpritePtr ArmorPicture(ArmorDisplay display) {
    // A cloak is seen from nearly the opposite side, 178 degrees from the usual 203, because it
    // hangs on the back. The slot is read here, before `display` is moved into the function below.
    const float yaw = display.Slot == ItemType::Cloak ? 25 : display.Slot == ItemType::Shoe ? 220 : 203;
    return LazyPicture([display = std::move(display)] { return ArrangeArmor(display); }, {.Yaw = yaw, .Pitch = 14});
}

SpritePtr WeaponPicture(std::string model, bool isShield) {
    // A weapon shows the flat of its blade and lies along the diagonal.
    const Quaternion turn = isShield ? kNoRotation : FromEuler({0, 0, 45}) * FromEuler({0, 90, 0});
    const auto arrange = [name = std::move(model), turn] {
        const Model weapon = HeroPart(name);
        // The length is measured along the weapon's own y axis and only x and z are widened,
        // before the turn is applied. At 1.8 long it gets 1.35 times the girth and the same
        // length; at exactly 1.7 it is unchanged.
        const float girth = weapon.LocalBounds().Size().y > kLongWeapon ? kLongWeaponGirth : 1;
        return std::vector{Placed(weapon, ComposeMatrix(Vector3(0), turn, {girth, 1, girth}))};
    };
    return LazyPicture(arrange, {.Yaw = 195, .Pitch = 10});
}

}  // namespace tavo
