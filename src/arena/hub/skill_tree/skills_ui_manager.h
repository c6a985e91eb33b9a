#pragma once

#include <functional>
#include <string>
#include <vector>

#include "arena/hub/skill_tree/learning_rules.h"
#include "arena/hub/skill_tree/skill_icon_behaviour.h"
#include "engine/ui/controls/button.h"

namespace tavo {

/// The lobby's skill tree: shows what the hero has learned and may learn, and saves each change at once.
class SkillsUIManager : public Component {
public:
    std::vector<Ref<SkillIconBehaviour>> SkillIcons;
    Ref<SceneObject> InfoPanel;
    Ref<SkillIconBehaviour> InfoPanelSkillIcon;
    Ref<ui::Text> InfoPanelSkillName;
    Ref<ui::Text> InfoPanelSkillDescription;
    Ref<ui::Button> LearnSkillButton;
    /// What the description's last line says of the points that the skill's class still lacks, for the layout to show
    /// beside the Learn button while that line is scrolled out of view; empty when it lacks none.
    Ref<ui::Text> LearnReason;
    Ref<ui::Text> UnspentPoints;
    int SellectedSkillId = kNoSkill;

    Event<> ViewUpdated;
    Event<> SelectionChanged;
    /// The server has accepted a level of the skill with this icon.
    Event<SkillIconBehaviour&> SkillLearned;

    void Init();
    void UpdateView();
    /// Closes the panel for kNoSkill and for a skill that the server does not know.
    void ShowSkillDetailsPanel(int skillId);
    void LearnSkill();
    void OnResetSkills();

    bool CanLearnSkill(int skillId) const;
    KeshServer::CharacterClasses GetActiveClasses() const;
    int GetPointsSpentInClass(KeshServer::CharacterClasses classes) const;

    void OnCreate() override { Init(); }
    void OnFirstActive() override { UpdateView(); }

private:
    void OnLearningSaved(int skillId);
    void OnResetSaved();
};

}  // namespace tavo
