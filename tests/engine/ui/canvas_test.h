#pragma once

#include <gmock/gmock.h>

#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/draw/image.h"
#include "engine/ui/text/text.h"
#include "tests/support/engine_test.h"

namespace tavo::test {

/// An empty canvas of 800 x 400 dp at two pixels a dp.
class CanvasTest : public EngineTest {
protected:
    static constexpr float kPixelsPerDp = 2;

    CanvasTest() {
        Screen::SetWindowSize({1600, 800});
        root.Add<ui::Canvas>();
    }

    /// A child at `offset` from its parent's bottom left corner.
    static SceneObject& Box(SceneObject& parent, std::string name, Vector2 size = {}, Vector2 offset = {}) {
        SceneObject& object = parent.AddChild(std::move(name));
        ui::Rectangle::Of(object).Place(ui::kBottomLeft, offset, size);
        return object;
    }

    static ui::Image& Plate(SceneObject& parent, std::string name, Vector2 size, Vector2 offset = {}) {
        return Box(parent, std::move(name), size, offset).Add<ui::Image>();
    }

    static ui::Text& Caption(SceneObject& parent, std::string_view markup, Vector2 size = {}, Vector2 offset = {}) {
        auto& text = Box(parent, "Text", size, offset).Add<ui::Text>();
        text.SetText(markup);
        return text;
    }

    /// Left, bottom, width and height on the screen, in whole dp.
    static std::array<long, 4> PlaceOf(SceneObject& object) {
        const Rect rect = ui::Rectangle::Of(object).ScreenRect();
        const auto dp = [](float pixels) { return std::lround(pixels / Screen::PixelsPerDp()); };
        return {dp(rect.Min.x), dp(rect.Min.y), dp(rect.Width()), dp(rect.Height())};
    }

    SceneObject& root = SceneObject::Create("Canvas");
};

}  // namespace tavo::test
