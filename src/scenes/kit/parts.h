#pragma once

#include "engine/ui/draw/image.h"
#include "engine/ui/layout/stack_layout.h"
#include "scenes/kit/node.h"

// What the kit's widgets are made of; panels have no need of it.
namespace tavo::kit {

/// Says what the labels at and below its object stand on.
struct Ground : Component {
    bool Light = false;
};

/// Names the object that takes a widget's children in its stead.
struct ContentLink : Component {
    Ref<SceneObject> Content;
};

/// A line whose axis follows the screen.
class TurningLayout : public ui::StackLayout {
public:
    TurningLayout() : StackLayout(ui::Axis::Horizontal) {}
};

SceneObject& ContentOf(SceneObject& object);

/// The sprite of an `icon` argument; null for an empty one.
SpritePtr IconSprite(const std::string& icon);

void AddBacking(SceneObject& object, Backing backing);
/// Gives a row or a column with no padding that of `backing`.
void PadForBacking(SceneObject& object, Backing backing);

/// A step that has the widget, unless it was given a size along `axis`, take the room left in its row or column.
SceneObject::Builder Greedy(ui::Axis axis, float least, float preferred);

/// Has the object take touches all over, through a clear image unless it has a graphic.
void CatchTouches(SceneObject& object);

/// A picture that takes no touches and no part in layout.
Node Decor(std::string name, std::string sprite, ui::Insets margins = {});

}  // namespace tavo::kit
