/*
 * Connects the skill tree on screen with the hero's skill record. Questions about skills go to a
 * LearningRules made afresh from the current rows and skills, so no answer is kept between calls.
 * UpdateView stores the count of spent points in the record, and CanLearn goes by that stored
 * number, so UpdateView has to run after a change of skills and before the Learn button is set.
 * Learning and resetting change the record first, then ask the lobby to save it, and the view
 * follows in the save's callback.
 */
#include "arena/hub/skill_tree/skills_ui_manager.h"

#include "arena/battle/flow/arena_rules.h"
#include "arena/battle/skill_engine/skill_registry.h"
#include "arena/hub/common/record_names.h"
#include "arena/hub/lobby/arena_manager.h"
#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/scene/scenes.h"

namespace tavo {
namespace {

using KeshServer::CharacterClasses;
using KeshServer::CharacterSkills;

// Null when there is no hero or the hero has no skill record; code that writes to the record
// checks for this first.
CharacterSkills* HeroSkills() {
    const auto& hero = ArenaState().ArenaChar;
    return hero ? hero->Skills.get() : nullptr;
}

// OrEmpty is applied to the hero and again to its skills, so questions can be asked with neither
// present. The result only refers to the records, so use it within one call and don't keep it.
LearningRules HeroRules() {
    return {ArenaRules().ArenaSkillData, OrEmpty(OrEmpty(ArenaState().ArenaChar).Skills)};
}

// Names follow the order of kHeroClasses, not the order of learning. A value with none of those
// flags gets its own name instead of an empty text.
std::string ClassNames(CharacterClasses classes) {
    std::string names;
    for (const CharacterClasses one : kHeroClasses) {
        if (HasFlag(classes, one)) names += (names.empty() ? "" : ", ") + NameOf(one);
    }
    return names.empty() ? NameOf(classes) : names;
}

// MaxSkillLevel counts from 0: a row with 4 has five levels.
int LevelCountOf(const LearningRules::Row& row) {
    return SaturatingAdd(row.MaxSkillLevel, 1);
}

void RefreshIcon(const SkillIconBehaviour& icon, const LearningRules& rules) {
    const auto row = rules.RowOf(icon.SkillID);
    // A skill without a row, or whose class is None, is shown as unavailable at level 0, even if
    // the hero's record holds it.
    const bool inAClass = row && row->SkillClass != CharacterClasses::None;
    if (inAClass && rules.LevelOf(icon.SkillID)) {
        icon.SetAvailable(true);
        icon.SetSkillLevel(rules.PointsIn(icon.SkillID), SkillIconBehaviour::kUsualLevels);
    } else {
        icon.SetAvailable(inAClass && rules.CanLearn(icon.SkillID));
        icon.SetSkillLevel(0, row ? LevelCountOf(*row) : SkillIconBehaviour::kUsualLevels);
    }
}

/// Why a skill of `row` cannot be learned yet for want of points in its class; empty when that is not why.
std::string MissingPointsReason(const LearningRules::Row& row, const LearningRules& rules) {
    const int missing = rules.PointsMissingFor(row);
    return missing > 0 ? fmt::format("<color=#FF4747>Requires {} more points in class</color>", missing) : "";
}

std::string DescribeSkill(const LearningRules::Row& row, const LearningRules& rules) {
    std::string text = row.Description + "\n\n";
    // Level 0 is the first learned level, so -1 has to stand for a skill that is not learned.
    const int level = rules.LevelOf(row.SkillId).value_or(-1);
    if (const auto skill = EngineState<SkillRegistry>().Build(row, nullptr, level)) {
        text += skill->GetSkillValuesDescription(level);
    }
    if (const std::string reason = MissingPointsReason(row, rules); !reason.empty()) text += "\n" + reason;
    return text;
}

void SaveHero(std::function<void()> onSaved) {
    // With no ArenaManager to be found, nothing is saved and onSaved is dropped, so the view is
    // not refreshed either.
    if (auto* lobby = FindComponent<ArenaManager>()) lobby->SaveCharacterSimple(std::move(onSaved));
}

}  // namespace

// Run once: a second run would list the icons again and add a second listener to their buttons.
void SkillsUIManager::Init() {
    for (SkillIconBehaviour* icon : Object().GetAllInChildren<SkillIconBehaviour>(Search::IncludeInactive)) {
        // The panel's own icon shows whichever skill is selected, so it is no part of the tree.
        if (InfoPanelSkillIcon == icon) continue;
        SkillIcons.emplace_back(icon);
        auto* button = icon->Object().GetInChildren<ui::Button>(Search::IncludeInactive);
        if (button) button->OnClick.Add(this, &SkillsUIManager::ShowSkillDetailsPanel, icon->SkillID);
    }
}

void SkillsUIManager::UpdateView() {
    CharacterSkills* skills = HeroSkills();
    if (!skills) return;
    const LearningRules rules = HeroRules();
    // Must come before the icons are refreshed, since CanLearn reads this number from the record.
    skills->PointsSpent = rules.CountPointsSpent();
    Log::Info("StaticManager.Instance.ArenaData.ArenaChar.Skills.PointsSpent: {}", skills->PointsSpent);
    Log::Info("HasMulticlass(): {}", ClassNames(rules.ActiveClasses()));

    // Widened to 64 bits so that the subtraction cannot overflow. A total of 10 with 7 spent shows
    // "Points: 3".
    UnspentPoints->SetText(fmt::format("Points: {}", int64_t{skills->TotalPoints} - skills->PointsSpent));
    for (const Ref<SkillIconBehaviour>& icon : SkillIcons) RefreshIcon(*icon, rules);
    ViewUpdated();
}

void SkillsUIManager::ShowSkillDetailsPanel(int skillId) {
    const LearningRules rules = HeroRules();
    const auto row = skillId == kNoSkill ? nullptr : rules.RowOf(skillId);
    // Stores the new selection and keeps the old one for comparison, so showing the same skill
    // again, as after a save, raises no SelectionChanged. Listeners run before the panel is
    // filled.
    const int before = std::exchange(SellectedSkillId, row ? skillId : kNoSkill);
    if (SellectedSkillId != before) SelectionChanged();
    InfoPanel->SetActive(row != nullptr);
    for (const Ref<SkillIconBehaviour>& icon : SkillIcons) {
        icon->SelectedMark->SetActive(row && icon->SkillID == skillId);
    }
    if (!row) return;

    InfoPanelSkillIcon->SetSkill(skillId);
    InfoPanelSkillIcon->SetSkillLevel(rules.PointsIn(skillId), LevelCountOf(*row));
    InfoPanelSkillName->SetText(row->SkillName);
    InfoPanelSkillDescription->SetText(DescribeSkill(*row, rules));
    if (LearnReason) LearnReason->SetText(MissingPointsReason(*row, rules));
    LearnSkillButton->SetInteractable(rules.CanLearn(skillId));
}

void SkillsUIManager::LearnSkill() {
    // Switched off at once, so a second click cannot take another level while the save is under
    // way. OnLearningSaved sets it again through the details panel.
    LearnSkillButton->SetInteractable(false);
    CharacterSkills* skills = HeroSkills();
    if (!skills || SellectedSkillId == kNoSkill) return;

    // Points count from 1 and levels from 0, so the points held are the next level: an unlearned
    // skill has 0 points and gets level 0, one at level 2 has 3 points and gets level 3.
    const int nextLevel = HeroRules().PointsIn(SellectedSkillId);
    skills->SelectedSkills[SellectedSkillId] = nextLevel;
    // The id travels with the callback, because another skill may be selected by the time the save
    // is done.
    SaveHero(WeakBind(this, &SkillsUIManager::OnLearningSaved, SellectedSkillId));
}

void SkillsUIManager::OnResetSkills() {
    CharacterSkills* skills = HeroSkills();
    if (!skills) return;
    skills->SelectedSkills.clear();
    SaveHero(WeakBind(this, &SkillsUIManager::OnResetSaved));
}

bool SkillsUIManager::CanLearnSkill(int skillId) const {
    return HeroRules().CanLearn(skillId);
}

CharacterClasses SkillsUIManager::GetActiveClasses() const {
    return HeroRules().ActiveClasses();
}

int SkillsUIManager::GetPointsSpentInClass(CharacterClasses classes) const {
    return HeroRules().PointsSpentIn(classes);
}

// The view comes first, because the panel's Learn button depends on the new PointsSpent. The panel
// shows the current selection, while the event goes to the icon of the skill that was saved.
void SkillsUIManager::OnLearningSaved(int skillId) {
    UpdateView();
    ShowSkillDetailsPanel(SellectedSkillId);
    for (const Ref<SkillIconBehaviour>& icon : SkillIcons) {
        if (icon->SkillID == skillId) SkillLearned(*icon);
    }
}

void SkillsUIManager::OnResetSaved() {
    UpdateView();
    // Learning trusts the button, and the skill shown may have lost what it builds on.
    LearnSkillButton->SetInteractable(CanLearnSkill(SellectedSkillId));
}

}  // namespace tavo
