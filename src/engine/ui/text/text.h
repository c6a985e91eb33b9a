#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/ui/draw/graphic.h"
#include "engine/ui/text/rich_text.h"
#include "engine/ui/text/text_block.h"
#include "engine/ui/text/text_style.h"

namespace tavo::ui {

/// A text in its rectangle, with the markup of rich_text.h. Wrap what a player wrote in Literal().
class Text : public Graphic, public Measurable {
public:
    /// Both are drawn while their colour is not clear. Lengths are in dp.
    Color OutlineColor = kClear;
    float OutlineWidth = 1;
    Color ShadowColor = kClear;
    Vector2 ShadowOffset{0, -1};

    const std::string& GetText() const { return source_; }
    /// Costs nothing when the text is the same.
    void SetText(std::string_view text);
    /// The letters without the markup.
    std::string PlainText() const { return Parsed().Plain(); }

    /// Off, tags are shown as they are written.
    void SetRich(bool rich);

    const TextStyle& Style() const { return style_; }
    void SetStyle(const TextStyle& style);
    void SetFace(Typeface face) { Restyle(&TextStyle::Face, face); }
    void SetSize(float size) { Restyle(&TextStyle::Size, size); }
    void SetMinSize(float size) { Restyle(&TextStyle::MinSize, size); }
    void SetAlignment(Vector2 alignment) { Restyle(&TextStyle::Alignment, alignment); }
    void SetLineSpacing(float factor) { Restyle(&TextStyle::LineSpacing, factor); }
    void SetWrap(bool wrap) { Restyle(&TextStyle::Wrap, wrap); }
    void SetEllipsis(bool ellipsis) { Restyle(&TextStyle::Ellipsis, ellipsis); }
    void SetColor(Color color) override;

    /// The width without wrapping, and the height when wrapped at the rectangle's width; in dp, at the full size.
    float PreferredWidth() const { return UnwrappedWidth().Preferred; }
    float PreferredHeight() const;

    /// The line of no width in front of the character at byte `offset`, as seen from the pivot.
    Rect CaretAt(size_t offset) const;
    /// The byte offset whose caret is nearest to a screen point.
    size_t OffsetAt(Vector2 screenPoint) const;

    /// The index of the link at a screen point, or -1, and the id written in that link's tag.
    int LinkAt(Vector2 screenPoint) const;
    const std::string& LinkId(int index) const { return Parsed().Links.at(static_cast<size_t>(index)); }

    const RichText& Parsed() const;
    /// The text as set in its rectangle, from the top left corner of that.
    const TextBlock& Block() const;
    /// The box around the lines, as seen from the pivot.
    Rect TextRect() const;

    Extent Measure(Axis axis) override;
    void Paint(Painter& painter) override;

private:
    template <class T>
    void Restyle(T TextStyle::* field, T value) {
        TextStyle style = style_;
        style.*field = value;
        SetStyle(style);
    }

    void Invalidate();
    Vector2 TopLeft() const;
    const Extent& UnwrappedWidth() const;

    std::string source_;
    TextStyle style_;
    bool rich_ = true;

    mutable std::optional<RichText> parsed_;
    mutable std::optional<TextBlock> block_;
    mutable Vector2 blockRoom_{0};
    mutable std::optional<Extent> unwrappedWidth_;
    mutable std::optional<Vector2> heightAtWidth_;
};

}  // namespace tavo::ui
