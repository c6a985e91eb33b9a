/*
 * Builds a hero inside an object that is given to it. The skeleton goes in first, because the
 * limbs, the women's adjustments and the dresser's references are all made from bones looked up by
 * name. The body and three hidden garments follow as skinned parts, and the animation sets come
 * last. Catalogues, hair colours and the bare skin come from the wardrobe, chosen by the same flag
 * that picks the build of the body.
 */
#include "scenes/arena/hero/hero_model.h"

#include <string>

#include "arena/battle/dresser/character_dresser.h"
#include "arena/battle/fighter/character_animator.h"
#include "base/scene_helpers.h"
#include "engine/animation/limb.h"
#include "engine/render/components/mesh_renderer.h"
#include "scenes/arena/hero/hero_parts.h"
#include "scenes/arena/hero/wardrobe.h"

namespace tavo {
namespace {

/// How much smaller than on a man a woman wears what hangs on these sockets.
constexpr std::pair<const char*, Vector3> kWomansFit[]{{"ChestAdd", {0.9f, 1, 1}}, {"ShoulderAddR", Vector3(0.86f)},
    {"ShoulderAddL", Vector3(0.86f)}, {"ForearmAddR", {0.86f, 1, 0.86f}}, {"ForearmAddL", {0.86f, 1, 0.86f}},
    {"HandAddR", Vector3(0.86f)}, {"HandAddL", Vector3(0.86f)}, {"ShinAddR", {0.92f, 1, 0.92f}},
    {"ShinAddL", {0.92f, 1, 0.92f}}};

// The result is dereferenced at once, so the skeleton must already be in place and contain the
// name.
SceneObject& BoneOf(const SceneObject& hero, const std::string& name) {
    return *KeshServer::Utilities::GetChildByName(hero, name);
}

// The outwards argument is 1 for the right side and -1 for the left, and mirrors only x: the arm's
// Lean is 0.7 across on the right, -0.7 on the left, with the same y and z.
void AddLimbs(SceneObject& hero, const std::string& side, float outwards) {
    auto& arm = BoneOf(hero, "UpperArm" + side).Add<Limb>();
    arm.Lower = &BoneOf(hero, "LowerArm" + side);
    arm.End = &BoneOf(hero, "Hand" + side);
    arm.Target = &BoneOf(hero, "Reach" + side);
    arm.Hold = &BoneOf(hero, "Hold" + side);
    arm.Cap = &BoneOf(hero, "Shoulder" + side);
    arm.Lean = {0.7f * outwards, -0.25f, -0.2f};

    auto& leg = BoneOf(hero, "UpperLeg" + side).Add<Limb>();
    leg.Lower = &BoneOf(hero, "LowerLeg" + side);
    leg.End = &BoneOf(hero, "Foot" + side);
    leg.Target = &BoneOf(hero, "Step" + side);
    leg.Bend = Limb::Joint::Knee;
    leg.Lean = {0.2f * outwards, 0, 0};
}

MeshRenderer& AddSkinned(SceneObject& hero, const char* name, const Model& model, bool isShown) {
    SceneObject& part = model.Instantiate(&hero, &hero);
    part.SetName(name);
    part.SetActive(isShown);
    return *part.Get<MeshRenderer>();
}

/// The dresser flattens the breasts by moving them along their parent's y, which therefore points into the chest.
std::vector<Ref<SceneObject>> TurnBustInwards(const SceneObject& hero) {
    SceneObject& bust = BoneOf(hero, "Bust");
    // The two turns cancel out, -90 then 90 about x, so only the axes of the bust change and the
    // breasts still face as the bust's parent does.
    bust.SetLocalEulerAngles({-90, 0, 0});
    for (SceneObject* breast : bust.Children()) breast->SetLocalEulerAngles({90, 0, 0});
    return {bust.Children().begin(), bust.Children().end()};
}

}  // namespace

void AddHeroModel(SceneObject& object, bool male) {
    HeroPart("skeleton", male).AddTo(object);
    AddLimbs(object, "R", 1);
    AddLimbs(object, "L", -1);

    auto& dresser = object.Add<CharacterDresser>();
    dresser.ItemsAssets = HeroCatalogues(male);
    dresser.HairColors = HeroHairColors();
    if (!male) {
        dresser.BreastTransforms = TurnBustInwards(object);
        // Worn models load in one build for both sexes, so it is the socket's scale that fits them
        // to a woman.
        for (const auto& [socket, scale] : kWomansFit) BoneOf(object, socket).SetLocalScale(scale);
    }

    MeshRenderer& body = AddSkinned(object, "SkinnedMesh", HeroPart("body", male), true);
    body.OwnMaterials().front()->SetTexture("_MainTex", BareSkin(male));
    AddSkinned(object, "LongRobe", HeroPart("long_robe", male), false);
    AddSkinned(object, "ShortRobe", HeroPart("short_robe", male), false).SetShadows(ShadowCasting::Off);
    // The cloak takes no build, so men and women share this mesh.
    AddSkinned(object, "Cloak", HeroPart("cloaks/knight"), false);

    std::vector<std::shared_ptr<const AnimationSet>> sets;
    for (const std::string name : {"one_weapon", "great_sword", "bow", "two_weapons", "staff", "great_axe"})
        sets.push_back(AnimationSet::Load("hero/" + name));
    // The Animator starts with the first set, which has to be read before the list is moved away
    // on the next line.
    object.Add<Animator>(sets.front());
    object.Add<CharacterAnimator>().WeaponsAnimators = std::move(sets);
}

}  // namespace tavo
