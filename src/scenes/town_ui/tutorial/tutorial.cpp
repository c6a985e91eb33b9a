/*
 * Gives the town's TutorialManager its bubble template and a canvas, "Hints", under the town's
 * root, then hands the manager to the hub and the UiManager.
 */
#include "scenes/town_ui/tutorial/tutorial.h"

#include "scenes/town_ui/town_layout.h"
#include "scenes/town_ui/tutorial/hint_bubble.h"
#include "town_ui/tutorial/tutorial_manager.h"

namespace tavo {

void AddTutorial(const TownScene& town) {
    auto& tutorial = town.Manager<TutorialManager>();
    tutorial.TutorialPopUpPrefab = HintBubbleTemplate();
    kit::Screenful("Hints", kHintsOrder).Bind(tutorial.TargetCanvas).ApplyTo(town.Root.AddObject("Hints"));
    town.Hub.Guide = tutorial;
    town.Manager<UiManager>().Hints = tutorial;
}

}  // namespace tavo
