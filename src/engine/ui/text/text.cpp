/*
 * Shows a text in its rectangle, in up to three layers, and translates between byte offsets,
 * carets and screen points. Parsing, setting and measuring happen at first use and are cached; the
 * setters drop the results that they affect. The set characters carry an index into the parsed
 * ones, so both caches have to come from the same text. Block positions count from the rectangle's
 * top left corner, and TopLeft moves them into the element's own space.
 */
#include "engine/ui/text/text.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/draw/painter.h"

namespace tavo::ui {
namespace {

constexpr float kItalicSlant = 0.2f;
constexpr float kUnderlineDepthEm = 0.16f;
constexpr float kUnderlineThicknessEm = 0.06f;

/// One of the layers in which a text's glyphs are drawn.
struct Coat {
    Vector2 Origin{0};
    Color Paint;
    float Outline = 0;
    bool IsFace = false;  ///< The top one, with the markup's colours and the pictures.
};

void PaintCharacter(Painter& painter, const SetCharacter& character, const CharacterStyle& style, float textSize,
                    const Coat& coat) {
    // The tint's alpha counts in every coat, so a faint tint also fades the shadow and outline
    // under it; its colour shows in the face alone.
    const float alpha = coat.Paint.A * style.Alpha * (style.Tint ? style.Tint->A : 1);
    const Color color = (coat.IsFace && style.Tint ? *style.Tint : coat.Paint).WithAlpha(alpha);
    const Vector2 pen = coat.Origin + character.Pen;
    const float size = textSize * style.Size;

    if (character.Picture) {
        if (!coat.IsFace) return;
        const float height = textSize * TextBlock::PictureHeight(style);
        const Vector2 extent = character.Picture->Size() * (height / character.Picture->Size().y);
        painter.Draw(painter.PatchOf(*character.Picture, extent), Rect::At(pen, extent), kWhite.WithAlpha(alpha));
        return;
    }
    // A space has no ink but is still underlined, because the underline spans the cell.
    if (character.HasInk) {
        painter.DrawGlyph(character.Shape, pen, size, coat.Outline, style.Italic ? kItalicSlant : 0, color);
    }
    if (style.Underline && coat.IsFace) {
        const Vector2 start(coat.Origin.x + character.Cell.Min.x, pen.y - size * kUnderlineDepthEm);
        painter.Fill(Rect::At(start, {character.Cell.Width(), size * kUnderlineThicknessEm}), color);
    }
}

Rect CaretBefore(const SetCharacter& character) {
    return {character.Cell.Min, {character.Cell.Min.x, character.Cell.Max.y}};
}

TextStyle AtFullSize(TextStyle style) {
    // Without these two, Typeset sets the text once at its full size and cuts nothing, which is
    // what the measures need.
    style.MinSize = 0;
    style.Ellipsis = false;
    return style;
}

}  // namespace

void Text::SetText(std::string_view text) {
    if (source_ == text) return;
    source_ = text;
    parsed_.reset();
    Invalidate();
}

void Text::SetRich(bool rich) {
    if (rich_ == rich) return;
    rich_ = rich;
    parsed_.reset();
    Invalidate();
}

void Text::SetStyle(const TextStyle& style) {
    if (style_ == style) return;
    style_ = style;
    Invalidate();
}

void Text::SetColor(Color color) {
    // The shades of named colours depend on it; where the characters go does not.
    if (color.Rgb() != GetColor().Rgb()) parsed_.reset();
    // Comes after the comparison, which needs the old colour. The block can stay: another colour
    // changes tints, but neither the number nor the order of the characters.
    Graphic::SetColor(color);
}

void Text::Invalidate() {
    block_.reset();
    unwrappedWidth_.reset();
    heightAtWidth_.reset();
    MarkLayoutDirty(Area());
}

const RichText& Text::Parsed() const {
    if (!parsed_) parsed_ = rich_ ? ParseRichText(source_, GetColor()) : ParsePlainText(source_);
    return *parsed_;
}

const TextBlock& Text::Block() const {
    if (!block_ || blockRoom_ != Area().Size()) {
        blockRoom_ = Area().Size();
        block_ = Typeset(Parsed(), style_, blockRoom_);
    }
    return *block_;
}

Vector2 Text::TopLeft() const {
    const Rect rect = Area().LocalRect();
    return {rect.Min.x, rect.Max.y};
}

Rect Text::TextRect() const {
    return Block().Bounds.Moved(TopLeft());
}

const Extent& Text::UnwrappedWidth() const {
    if (!unwrappedWidth_) {
        const TextBlock block = Typeset(Parsed(), AtFullSize(style_), Vector2(TextBlock::kUnlimited));
        const float unbreakable = style_.Wrap ? block.WidestWord : block.Bounds.Width();
        // A MinSize of 12 at Size 16 gives 0.75, so a widest word of 100 dp lets the text go down
        // to 75.
        const float shrinkage = style_.MinSize > 0 ? std::min(style_.MinSize / style_.Size, 1.0f) : 1;
        unwrappedWidth_ = {.Min = style_.Ellipsis ? 0 : unbreakable * shrinkage, .Preferred = block.Bounds.Width()};
    }
    return *unwrappedWidth_;
}

float Text::PreferredHeight() const {
    const float width = Area().Width();
    if (!heightAtWidth_ || heightAtWidth_->x != width) {
        // Wrapping at no width would put nearly every letter on its own line, so the height is
        // then taken without wrapping.
        const Vector2 room(width > 0 ? width : TextBlock::kUnlimited, TextBlock::kUnlimited);
        heightAtWidth_ = Vector2(width, Typeset(Parsed(), AtFullSize(style_), room).Bounds.Height());
    }
    return heightAtWidth_->y;
}

Extent Text::Measure(Axis axis) {
    if (axis == Axis::Horizontal) return UnwrappedWidth();
    // Depends on the rectangle's width, so the width has to be settled before the height is asked
    // for.
    const float height = PreferredHeight();
    const bool gives = style_.Ellipsis || style_.MinSize > 0;
    return {.Min = gives ? std::min(height, style_.Size * TextBlock::kLineHeight) : height, .Preferred = height};
}

Rect Text::CaretAt(size_t offset) const {
    for (const SetCharacter& character : Block().Characters) {
        // An offset inside a letter or a tag goes to the next character. Letters cut from a line
        // lead to its dots, which stand for the line's last character.
        if (Parsed().Characters[character.Source].Offset >= offset) return CaretBefore(character).Moved(TopLeft());
    }
    return Block().EndCaret.Moved(TopLeft());
}

size_t Text::OffsetAt(Vector2 screenPoint) const {
    const Vector2 point = Area().ScreenToLocal(screenPoint) - TopLeft();
    const auto distanceTo = [point](const Rect& caret) {
        const Vector2 gap = glm::abs(point - glm::clamp(point, caret.Min, caret.Max));
        // Pairs compare the vertical gap first: a caret 40 away on the same line beats one that is
        // 1 away sideways but 5 above.
        return std::pair(gap.y, gap.x);
    };
    size_t offset = source_.size();
    auto nearest = distanceTo(Block().EndCaret);
    for (const SetCharacter& character : Block().Characters) {
        const auto distance = distanceTo(CaretBefore(character));
        // Of equally near carets the first in the text wins, or the end when it is one of them.
        if (distance >= nearest) continue;
        nearest = distance;
        offset = Parsed().Characters[character.Source].Offset;
    }
    return offset;
}

int Text::LinkAt(Vector2 screenPoint) const {
    const Vector2 point = Area().ScreenToLocal(screenPoint) - TopLeft();
    for (const SetCharacter& character : Block().Characters) {
        // The whole cell counts, so the spaces in a link hit it too. LinkId throws when it is
        // given -1.
        if (character.Cell.Contains(point)) return Parsed().Characters[character.Source].Style.Link;
    }
    return -1;
}

void Text::Paint(Painter& painter) {
    const TextBlock& block = Block();
    const RichText& text = Parsed();
    // Each coat covers the whole text before the next begins, so no letter's shadow falls on its
    // neighbour's face.
    const auto paint = [&](const Coat& coat) {
        if (coat.Paint.A <= 0) return;
        for (const SetCharacter& character : block.Characters) {
            PaintCharacter(painter, character, text.Characters[character.Source].Style, block.Size, coat);
        }
    };
    const Color fade = kWhite.WithAlpha(GetColor().A);
    // The shadow takes the same width, which gives it the shape of the outlined text.
    const float outline = OutlineColor.A > 0 ? OutlineWidth : 0;
    paint({.Origin = TopLeft() + ShadowOffset, .Paint = ShadowColor * fade, .Outline = outline});
    paint({.Origin = TopLeft(), .Paint = OutlineColor * fade, .Outline = outline});
    paint({.Origin = TopLeft(), .Paint = GetColor(), .IsFace = true});
}

}  // namespace tavo::ui
