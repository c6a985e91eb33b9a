#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/draw/graphic.h"

// What the interface shows and what can be touched, as Player asks it.
namespace tavo::test {

/// The player cannot do what a test asks. The message ends with the texts on the screen.
class PlayError : public std::runtime_error {
public:
    explicit PlayError(std::string_view problem);
};

/// The objects at `path` (see Player), hidden ones too; the closest matches come first.
std::vector<SceneObject*> ObjectsAt(std::string_view path);

/// The objects that show `text` below the path `within`; exact matches come first, then the frontmost.
std::vector<SceneObject*> ObjectsShowing(std::string_view text, std::string_view within = {});

/// The texts shown at and below `root`, or anywhere, from the back to the front.
std::vector<std::string> ShownTexts(const SceneObject* root = nullptr);

/// The box around what is seen or can be touched at and below `object`; empty when that is nothing.
Rect ShownRect(const SceneObject& object);
/// What is seen or can be touched at and below `object`, a box for each picture and text.
std::vector<Rect> ShownRects(const SceneObject& object);

/// Something drawn on the screen: a picture's box, or the box around a text's lines; within its masks and the screen.
struct Mark {
    const ui::Graphic* Graphic;
    Rect Place;
    float Alpha;  ///< As it shows, with its parents' fading.
};
/// What the screen shows, from the back to the front.
std::vector<Mark> ShownMarks();

/// A box in screen pixels as a test's message gives it: "(x0, y0)-(x1, y1)".
std::string Describe(const Rect& box);

/// Where to touch a widget, or why that cannot be done.
struct Aim {
    Vector2 Point{0};
    std::string Problem;
};

/// At the first of `candidates` that can be touched.
Aim AimAt(const std::vector<SceneObject*>& candidates);

}  // namespace tavo::test
