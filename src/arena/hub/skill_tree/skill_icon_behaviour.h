#pragma once

#include <memory>
#include <vector>

#include "engine/ui/draw/image.h"
#include "engine/ui/text/text.h"

namespace tavo {

inline constexpr int kNoSkill = -1;

struct IconData {
    int SkillId = kNoSkill;
    SpritePtr SkillIcon;
};

/// The pictures of the skills.
struct SkillIconDataHolder {
    SpritePtr MissingIconSprite;
    std::vector<IconData> SkillIconData;

    SpritePtr GetSkillIcon(int skillId) const;
};

/// A skill's picture with its level.
class SkillIconBehaviour : public Component {
public:
    static constexpr int kUsualLevels = 5;

    std::shared_ptr<const SkillIconDataHolder> SkillIconDataHolderSO;
    int SkillID = kNoSkill;
    Ref<ui::Image> SkillImage;
    Ref<ui::Text> SkillLevelText;
    std::vector<Ref<SceneObject>> LearnedMarks;  ///< Shown from level 1: its frame and the links it opens.
    Ref<SceneObject> SelectedMark;
    Color UnavailableTint;

    /// Changes the picture, not SkillID.
    void SetSkill(int skillId) const;
    void SetSkillLevel(int level, int maxLevel) const;
    void SetAvailable(bool available) const;

    void OnCreate() override;
};

}  // namespace tavo
