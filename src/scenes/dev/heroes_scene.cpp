/*
 * Lines up six heroes and lets buttons dress them, strip them to a resting pose and step through
 * the animation states. The parade component holds the heroes, the label and the current state;
 * the buttons call its methods, and most of these end in Play, which applies the state to all
 * heroes. Stripping switches off whatever moves the bones and copies the pose from a hidden twin,
 * and Play switches it on again. The heroes must be in the parade before it is arranged, since the
 * layout indexes all six.
 */
#include "scenes/dev/heroes_scene.h"

#include "arena/battle/dresser/champion_behaviour.h"
#include "arena/battle/dresser/character_dresser.h"
#include "arena/battle/dresser/reset_bind_pose.h"
#include "arena/battle/fighter/character_behaviour.h"
#include "base/scene_helpers.h"
#include "engine/animation/limb.h"
#include "engine/models/model.h"
#include "engine/platform/screen.h"
#include "engine/render/components/camera.h"
#include "engine/scene/scenes.h"
#include "scenes/arena/fighter_template.h"
#include "scenes/dev/dev_stage.h"
#include "scenes/kit/kit.h"

namespace tavo {
namespace {

using namespace kit;

constexpr int kParadeHeroes = 6;
constexpr float kParadeViewYaw = 180;

// Switches the animator and the limbs together, as both are involved in posing the body. While
// they run, a pose copied onto the bones wouldn't last.
void SetPosedByClips(const SceneObject& hero, bool posed) {
    hero.Get<Animator>()->SetEnabled(posed);
    for (Limb* limb : hero.GetAllInChildren<Limb>()) limb->SetEnabled(posed);
}

/// Leaves only skin and hair, in the pose that the body is modelled in.
void ShowBareBody(CharacterBehaviour& hero) {
    // The record carries no equipment, just an appearance with the skin and hair that are worn
    // now. These ids are read before LoadEquipment, so that the hero keeps its own looks.
    CharacterDresser& dresser = *hero.CharDresser;
    KeshServer::ArenaCharacter record;
    record.Appearance = std::make_shared<KeshServer::CharacterAppearance>();
    record.Appearance->SelectedSkinId = dresser.EquipedArmorIds[SlotIndex(ItemType::Skin)];
    record.Appearance->SelectedHairId = dresser.EquipedArmorIds[SlotIndex(ItemType::Hair)];
    hero.LoadEquipment(record);
    dresser.UpdateCharEquipment(hero.EquipedItemIds, {kNoItem, kNoItem});

    // Clips go off before the pose is copied; the other way round an animator could still write
    // over it.
    SetPosedByClips(hero.Object(), false);
    hero.Object().Get<ResetBindPose>()->CopyPose();
}

/// Gives `hero` a hidden twin that no clip moves, to take the pose from.
void AddRestingTwin(SceneObject& hero, bool male) {
    // The twin comes from the template of the same sex, so its bones correspond to the hero's. It
    // is switched off in the callback and stays a child of the hero, so it goes wherever the hero
    // goes.
    SceneObject& twin = LobbyHeroTemplate(male).Instantiate(&hero, [](SceneObject& copy) { copy.SetActive(false); });
    auto& pose = hero.Add<ResetBindPose>();
    pose.OwnRootBone = KeshServer::Utilities::GetChildByName(hero, "Root");
    pose.ReferenceRootBone = twin;
}

// Needs Heroes filled and StateName bound before it first becomes active, because dressing ends in
// Play, which writes the label.
class HeroParade final : public Component {
public:
    void OnFirstActive() override { Dress(); }

    void Dress() {
        for (const Fighter& hero : Heroes) hero->CreateFakeChar();
        Play();
    }
    // Leaves `state_` alone, so a later Play resumes the state that was shown before. Play doesn't
    // dress the heroes; Dress does.
    void Bare() {
        for (const Fighter& hero : Heroes) ShowBareBody(*hero);
        StateName->SetText("Bind pose");
    }
    // One step back is written as kStates - 1 steps forward, so the sum never goes negative, where
    // % would give a negative result. From state 0 it lands on kStates - 1, the last one.
    void Previous() { Step(kStates - 1); }
    void Next() { Step(1); }
    void Play() {
        for (const Fighter& hero : Heroes) {
            // Undoes what Bare switched off, and has to come before the animation is set.
            SetPosedByClips(hero->Object(), true);
            hero->SetAnimation(state_, 1);
        }
        StateName->SetText(std::string(CharacterAnimator::NameOf(state_)));
    }

    std::vector<Fighter> Heroes;
    Ref<ui::Text> StateName;

private:
    // Counts on WeaponSkill6 being the last state and on the values running from 0 without gaps. A
    // state added after it wouldn't be reached by the buttons.
    static constexpr int kStates = static_cast<int>(Animation::WeaponSkill6) + 1;

    void Step(int steps) {
        state_ = static_cast<Animation>((static_cast<int>(state_) + steps) % kStates);
        Play();
    }

    Animation state_ = Animation::IdleNoWeapon;
};

/// One row in a wide window, three rows of two in a tall one.
void ArrangeParade(HeroParade& parade) {
    // A square window counts as tall.
    const bool isWide = Screen::Size().x > Screen::Size().y;
    const int columns = isWide ? kParadeHeroes : 2;
    for (int i = 0; i < kParadeHeroes; ++i) {
        // Subtracting half of the last column and row centres the grid on the origin. With six
        // columns x runs from -2.5 to 2.5, so the heroes stand from -5 to 5; with two columns and
        // three rows the last hero is at (0.5, 1), which becomes x 1 and z 4.6. The number of
        // heroes must be a multiple of the columns, or the row count is rounded down.
        const Vector2 cell =
            Vector2(i % columns, i / columns) - Vector2(columns - 1, kParadeHeroes / columns - 1) / 2.0f;
        parade.Heroes[i]->Object().SetLocal({cell.x * 2, 0, cell.y * 4.6f}, FromEuler({0, 20, 0}), Vector3(1));
    }
    SceneObject& camera = Camera::Main()->Object();
    // The angles are set first, because the position below is reckoned back along the new forward
    // axis. The tall layout is three rows deep, so it is seen more steeply and from further off.
    camera.SetEulerAngles({isWide ? 14 : 32, kParadeViewYaw, 0});
    camera.SetPosition(kUp * 0.6f - camera.Forward() * (isWide ? 20.0f : 26.0f));
}

Node ParadeControls(HeroParade& parade) {
    return Column(
        "Controls", {
                        Spacer(),
                        Label("State", "", Style::Hud).Centred().Bind(parade.StateName),
                        Row("Buttons",
                            {
                                TextButton("Previous", "Back").Grow().OnClick(parade, &HeroParade::Previous),
                                TextButton("Play", "Play").Grow().OnClick(parade, &HeroParade::Play),
                                TextButton("Next", "Next").Grow().OnClick(parade, &HeroParade::Next),
                                TextButton("Bare", "Bare", Hue::Gold).Grow().OnClick(parade, &HeroParade::Bare),
                                TextButton("Dress", "Dress", Hue::Gold).Grow().OnClick(parade, &HeroParade::Dress),
                            }),
                    });
}

}  // namespace

void BuildHeroesScene(Scene&) {
    LoadModel("dev/dais").Instantiate().SetLocalScale({40, 1, 40});
    ShineAsByDay(SceneObject::Create("Sun"), kParadeViewYaw);
    auto& camera = SceneObject::Create("Camera").Add<Camera>();
    // ArrangeParade finds the camera through Camera::Main, so this must be set before the first
    // call.
    camera.IsMain = true;
    camera.FieldOfView = 21;

    auto& parade = SceneObject::Create("Parade").Add<HeroParade>();
    for (int i = 0; i < kParadeHeroes; ++i) {
        // Even places are male and odd ones female, three of each.
        const bool male = i % 2 == 0;
        SceneObject& hero = LobbyHeroTemplate(male).Instantiate(&parade.Object());
        hero.Add<ChampionBehaviour>();
        AddRestingTwin(hero, male);
        parade.Heroes.emplace_back(hero.Get<CharacterBehaviour>());
    }
    ArrangeParade(parade);
    // The layout is made once by hand and then again on each resize, as turning the window may
    // change the number of columns.
    Screen::Resized().Add(parade, ArrangeParade);
    Screenful("Canvas", 0, {SafeArea("", {ParadeControls(parade)})}).Build();
}

}  // namespace tavo
