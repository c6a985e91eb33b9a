/*
 * Places the characters of a parsed text in lines within a given room. Each character is first
 * measured as a piece in multiples of the text's size, so one measurement serves every size that
 * is tried. A Typesetter then sets all pieces at one size: it finds a line, cuts it if need be,
 * places its characters, and aligns the whole block vertically at the end. Typeset repeats this
 * with smaller sizes until the text fits or the smallest size is reached. Positions start at the
 * top left corner with y upwards, so lines go down into negative y.
 */
#include "engine/ui/text/text_block.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/engine.h"
#include "engine/ui/sprites/sprite_library.h"

namespace tavo::ui {
namespace {

// In dp. Absorbs rounding, so that a text set in exactly the width it was measured at does not
// wrap.
constexpr float kFitTolerance = 0.05f;
constexpr float kShrinkStep = 0.5f;
constexpr float kPictureGapEm = 0.08f;
constexpr char32_t kEllipsis = U'…';

/// A character with its measures, in multiples of the text's size.
struct Piece {
    const RichCharacter* Character = nullptr;
    Glyph Shape;
    SpritePtr Picture;
    float Kerning = 0;  ///< Towards the piece before it.
    float Width = 0;
    float Inset = 0;  ///< From its caret to where it is drawn.
    bool HasInk = false;

    bool Is(char32_t code) const { return Character->Is == RichCharacter::Kind::Letter && Character->Code == code; }

    /// Where the pen is after this piece, when it was at `x` on its line before.
    float Advance(float x) const {
        // Counts from the start of the line wherever the pen was, so it can also go back over
        // earlier pieces.
        if (Character->Is == RichCharacter::Kind::MoveTo) return Character->Distance;
        // The first piece on a line has no neighbour to be kerned to.
        return x + (x > 0 ? Kerning : 0) + Width;
    }
};

using Pieces = std::vector<Piece>;

/// The pieces from `First` up to `End`.
struct PieceRun {
    size_t First = 0;
    size_t End = 0;
};

// `code` is given apart from `character` because the dots of a cut line borrow the style of
// another character.
Piece LetterPiece(const RichCharacter& character, char32_t code, Typeface face, const Piece* before) {
    const CharacterStyle& style = character.Style;
    Fonts& fonts = EngineState<Fonts>();
    Piece piece{.Character = &character, .HasInk = code != U' '};
    // Bold swaps the body face alone; with other faces it changes nothing here.
    piece.Shape = fonts.Find(style.Bold && face == Typeface::Body ? Typeface::Bold : face, code);
    piece.Width = piece.Shape.Advance * style.Size;
    if (style.CellWidth > 0) {
        // A glyph 0.4 wide in a cell of 0.6 starts 0.1 in. Cells get no kerning, which would push
        // columns out of line.
        piece.Inset = (style.CellWidth - piece.Width) / 2;
        piece.Width = style.CellWidth;
    } else if (before && before->Shape.Index != 0) {
        piece.Kerning = fonts.Kerning(before->Shape, piece.Shape) * style.Size;
    }
    return piece;
}

Piece PicturePiece(const RichCharacter& character, const PictureTag& tag) {
    Piece piece{.Character = &character, .Picture = EngineState<SpriteLibrary>().FindInline(tag.Sheet, tag.Entry)};
    // A missing picture stays in the list as a piece without width or ink, so that pieces and
    // characters keep the same indices and AddCharacter can report it.
    if (!piece.Picture) return piece;
    const Vector2 size = piece.Picture->Size();
    piece.Inset = kPictureGapEm;
    // A square picture at size 1 is as wide as a line is high, plus a gap of 0.08 on each side.
    piece.Width = TextBlock::PictureHeight(character.Style) * size.x / size.y + 2 * kPictureGapEm;
    piece.HasInk = true;
    return piece;
}

Pieces MeasurePieces(const RichText& text, Typeface face) {
    Pieces pieces;
    pieces.reserve(text.Characters.size());
    for (const RichCharacter& character : text.Characters) {
        if (character.Is == RichCharacter::Kind::Picture) {
            pieces.push_back(PicturePiece(character, text.Pictures[character.Code]));
        } else if (character.Is == RichCharacter::Kind::Letter && character.Code != U'\n') {
            pieces.push_back(LetterPiece(character, character.Code, face, pieces.empty() ? nullptr : &pieces.back()));
        } else {
            // Line breaks have a distance of 0 and so no width. A negative space moves the pen
            // back.
            pieces.push_back({.Character = &character, .Width = character.Distance});
        }
    }
    return pieces;
}

/// Sets the pieces at one size.
class Typesetter {
public:
    Typesetter(const RichText& text, const Pieces& pieces, const TextStyle& style, Vector2 room, float size)
        : text_(text), pieces_(pieces), style_(style), room_(room), block_{.Size = size} {}

    TextBlock Set(bool truncate) {
        block_.Characters.reserve(pieces_.size());
        PieceRun line;
        // Runs at least once, so an empty text still gets a line with a height and a caret.
        do {
            line = NextLine(line.End);
            // More text follows but no further line has room, so this one ends in dots and the
            // rest is left out.
            const bool isLast = truncate && line.End < pieces_.size() && !HasRoomAfter(line);
            const bool tooWide = truncate && !FitsWidth(InkWidth(line));
            AddLine(line, isLast || tooWide);
            if (isLast) break;
        } while (line.End < pieces_.size());
        // Waits for the last line, because the shift depends on the height of all of them.
        AlignVertically();
        MeasureWords();
        return std::move(block_);
    }

private:
    bool FitsWidth(float em) const { return em * block_.Size <= room_.x + kFitTolerance; }

    PieceRun NextLine(size_t first) {
        size_t lastBreak = first;
        size_t breakBefore = first;
        int words = 0;
        float x = 0;
        for (size_t i = first; i < pieces_.size(); ++i) {
            const Piece& piece = pieces_[i];
            // The line break belongs to the line that it ends.
            if (piece.Is(U'\n')) return {first, i + 1};
            x = piece.Advance(x);
            // Only ink can overflow, so spaces at the end of a line may hang over the edge. The
            // first piece is taken even when it is too wide; otherwise the line would be empty and
            // Set would never get on.
            if (style_.Wrap && piece.HasInk && i > first && !FitsWidth(x)) {
                block_.SplitsWord = block_.SplitsWord || lastBreak == first;
                // No break point was passed, so the word itself is split. SplitsWord lets Typeset
                // try a smaller size instead.
                if (lastBreak == first) return {first, i};
                // A paragraph does not end on a word alone while the line before it can spare one and keep two.
                const size_t end = ParagraphEnd(lastBreak);
                // With room for "one two three", the text "one two three four" would leave "four"
                // alone. Three break points were passed and "three four" fits, so the line ends
                // before "three" instead.
                if (words >= 3 && !HasBreak(lastBreak, end) && FitsWidth(InkWidth({breakBefore, end}))) {
                    return {first, breakBefore};
                }
                return {first, lastBreak};
            }
            if (BreaksAfter(i)) {
                breakBefore = lastBreak;
                lastBreak = i + 1;
                ++words;
            }
        }
        return {first, pieces_.size()};
    }

    /// Where the line break or the end after `from` is.
    size_t ParagraphEnd(size_t from) const {
        for (size_t i = from; i < pieces_.size(); ++i) {
            if (pieces_[i].Is(U'\n')) return i;
        }
        return pieces_.size();
    }

    /// Whether a line could break between `from` and `end`, other than after the last piece with ink.
    bool HasBreak(size_t from, size_t end) const {
        size_t lastInk = from;
        for (size_t i = from; i < end; ++i) {
            if (pieces_[i].HasInk) lastInk = i;
        }
        // Stops before the last ink, so the space behind a final word does not make it look like
        // two.
        for (size_t i = from; i < lastInk; ++i) {
            if (BreaksAfter(i)) return true;
        }
        return false;
    }

    /// A hyphen that starts a word is a minus sign and stays with its number. A slash stays on the line of what it
    /// follows, so that a series of values never goes on with a line that begins "/".
    bool BreaksAfter(size_t index) const {
        const Piece& piece = pieces_[index];
        // In "10 / 20" the line can break after the slash but not before it.
        if (piece.Is(U' ')) return index + 1 >= pieces_.size() || !pieces_[index + 1].Is(U'/');
        // "well-known" can break after its hyphen; in " -5" the piece before the hyphen has no
        // ink, so it cannot.
        return piece.Is(U'\n') || (piece.Is(U'-') && index > 0 && pieces_[index - 1].HasInk);
    }

    float InkWidth(PieceRun run) const {
        float x = 0;
        float width = 0;
        for (size_t i = run.First; i < run.End; ++i) {
            x = pieces_[i].Advance(x);
            // Trailing spaces do not count. The maximum is kept because a move can take the pen
            // back to the left of earlier ink.
            if (pieces_[i].HasInk) width = std::max(width, x);
        }
        return width;
    }

    /// The size of its largest character, in dp.
    float SizeOf(PieceRun line) const {
        // An empty line has no character to go by and takes the plain size.
        float largest = line.First == line.End ? 1 : 0;
        for (size_t i = line.First; i < line.End; ++i) largest = std::max(largest, pieces_[i].Character->Style.Size);
        return largest * block_.Size;
    }

    bool HasRoomAfter(PieceRun line) const {
        // Asked before AddLine, so top_ is still the top of `line`, and -top_ is the height used
        // above it. The next line is assumed to be of plain size: for a second line with spacing
        // 1, three line heights have to fit.
        const float needed = (SizeOf(line) * style_.LineSpacing + block_.Size) * TextBlock::kLineHeight;
        return needed - top_ <= room_.y + kFitTolerance;
    }

    /// Shortens `line` to make room for the dots that it gives.
    Piece Truncate(PieceRun& line) {
        // Needs a line with at least one piece, whose last one lends the dots its style.
        const Piece dots = LetterPiece(*pieces_[line.End - 1].Character, kEllipsis, style_.Face, nullptr);
        size_t end = line.First;
        float x = 0;
        for (size_t i = line.First; i < line.End; ++i) {
            x = pieces_[i].Advance(x);
            if (!FitsWidth(x + dots.Width)) break;
            // Moves on at ink alone, so the dots follow the last letter and not a space. When
            // nothing fits beside them, the dots stand alone.
            if (pieces_[i].HasInk) end = i + 1;
        }
        line.End = end;
        block_.Truncated = true;
        return dots;
    }

    void AddLine(PieceRun line, bool withEllipsis) {
        // Taken before the cut, so the line keeps its height, as HasRoomAfter reckoned with it,
        // even if its largest letter goes.
        const float size = SizeOf(line);
        const std::optional<Piece> dots = withEllipsis ? std::optional(Truncate(line)) : std::nullopt;
        const float width = (InkWidth(line) + (dots ? dots->Width : 0)) * block_.Size;
        const float left = std::isfinite(room_.x) ? (room_.x - width) * style_.Alignment.x : 0;
        const Rect box{{left, top_ - size * TextBlock::kLineHeight}, {left + width, top_}};

        float x = 0;
        for (size_t i = line.First; i < line.End; ++i) x = AddCharacter(pieces_[i], x, box);
        if (dots) x = AddCharacter(*dots, x, box);

        const float end = left + x * block_.Size;
        // Each line overwrites it, so the last one's end remains. It lies behind trailing spaces,
        // which the box leaves out.
        block_.EndCaret = {{end, box.Min.y}, {end, box.Max.y}};
        // The first box replaces the default bounds; a union with those would draw in the corner
        // of the room.
        block_.Bounds = block_.LineCount++ == 0 ? box : block_.Bounds.Union(box);
        top_ -= box.Height() * style_.LineSpacing;
    }

    float AddCharacter(const Piece& piece, float x, const Rect& line) {
        const float next = piece.Advance(x);
        // Measured back from the pen's next place, so that the kerning before the piece is
        // included.
        const float left = line.Min.x + (next - piece.Width) * block_.Size;
        const CharacterStyle& style = piece.Character->Style;
        // Pictures stand on the bottom of the line, and spread around their middle where they are shown larger.
        const float spread = (TextBlock::PictureHeight(style) - TextBlock::kLineHeight * style.Size) * block_.Size;
        // Letters of all sizes share one baseline, set by the line's height and so by its largest
        // character.
        const float aboveBottom =
            piece.Picture ? -spread / 2 : line.Height() * Fonts::kDescent / TextBlock::kLineHeight;
        block_.Characters.push_back({
            .Source = static_cast<size_t>(piece.Character - text_.Characters.data()),
            .Shape = piece.Shape,
            .Picture = piece.Picture,
            .HasInk = piece.HasInk,
            .Pen = Vector2(left, line.Min.y + aboveBottom) + Vector2(piece.Inset, style.Rise) * block_.Size,
            .Cell = {{left, line.Min.y}, {left + piece.Width * block_.Size, line.Max.y}},
        });
        if (piece.Character->Is == RichCharacter::Kind::Picture && !piece.Picture) block_.LacksPicture = true;
        return next;
    }

    void AlignVertically() {
        if (!std::isfinite(room_.y)) return;
        // A block 30 high in a room of 50 moves down by 10 at alignment 0.5 and stays at the top
        // at 1. One that is too high sticks out on both sides at 0.5.
        const Vector2 shift(0, (block_.Bounds.Height() - room_.y) * (1 - style_.Alignment.y));
        for (SetCharacter& character : block_.Characters) {
            character.Pen += shift;
            character.Cell = character.Cell.Moved(shift);
        }
        block_.Bounds = block_.Bounds.Moved(shift);
        block_.EndCaret = block_.EndCaret.Moved(shift);
    }

    void MeasureWords() {
        PieceRun word;
        while (word.End < pieces_.size()) {
            // The last piece closes a word even where no line could break.
            if (!BreaksAfter(word.End++) && word.End < pieces_.size()) continue;
            // Goes over all pieces, so words that were cut off count too.
            block_.WidestWord = std::max(block_.WidestWord, InkWidth(word) * block_.Size);
            word.First = word.End;
        }
    }

    const RichText& text_;
    const Pieces& pieces_;
    const TextStyle& style_;
    Vector2 room_;
    TextBlock block_;
    float top_ = 0;  ///< Of the next line.
};

}  // namespace

float TextBlock::PictureHeight(const CharacterStyle& style) {
    // Small pictures shrink more slowly than letters: at size 0.125 the cube root gives 0.5. From
    // size 1 upwards both grow alike.
    return kLineHeight * std::max(style.Size, std::cbrt(style.Size));
}

bool TextBlock::Fits(Vector2 room) const {
    return Bounds.Width() <= room.x + kFitTolerance && Bounds.Height() <= room.y + kFitTolerance;
}

TextBlock Typeset(const RichText& text, const TextStyle& style, Vector2 room) {
    const Pieces pieces = MeasurePieces(text, style.Face);
    float size = style.Size;
    while (style.MinSize > 0 && size > style.MinSize) {
        // Not truncated here, since a cut text could seem to fit at a size that is too large.
        TextBlock block = Typesetter(text, pieces, style, room, size).Set(/*truncate=*/false);
        if (block.Fits(room) && !block.SplitsWord) return block;
        // From 16 with a MinSize of 15.2, the loop tries 16 and 15.5 and then leaves 15.2 to the
        // last line.
        size = std::max(size - kShrinkStep, style.MinSize);
    }
    // The final size is used whether the text fits or not, and this is the one call that may put
    // in dots.
    return Typesetter(text, pieces, style, room, size).Set(style.Ellipsis);
}

}  // namespace tavo::ui
