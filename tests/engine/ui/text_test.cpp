/*
 * Checks text from markup to drawn characters. Plain tests parse rich text and look at the
 * characters, their styles and whether a tag was left to be seen. The others put captions on a
 * canvas, set size and area, and read the laid-out block: its lines, size, pen positions and
 * links. Each laid-out character names its source in the parsed text, which lets a test tell what
 * stands where. The last tests draw random markup and run a counting text.
 */
#include "base/money_counter.h"
#include "engine/core/random.h"
#include "engine/json/data_node.h"
#include "engine/ui/stage.h"
#include "tests/engine/ui/canvas_test.h"

namespace tavo::ui {
namespace {

using TextTest = test::CanvasTest;

TEST(RichTextTest, ShowsWhatItDoesNotUnderstandAsWritten) {
    // RawTag is set only for something that closes like a tag but has an unknown name or a bad
    // value. A lone or unclosed bracket is plain text and does not count. Each byte that is not
    // valid UTF-8 turns into one replacement character, hence three in the last case.
    const struct {
        std::string_view Markup;
        std::string_view Plain;
        bool RawTag;
    } cases[] = {
        {"<color=red>a</color><size=60%>b", "ab", false},
        {"</color></size>a<br>b", "a\nb", false},
        {"1 < 2 > 0 <3", "1 < 2 > 0 <3", false},
        {"a<color=red", "a<color=red", false},
        {"<blink>a", "<blink>a", true},
        {"<color=#12>a", "<color=#12>a", true},
        {"<size=nan>a", "<size=nan>a", true},
        {"a\xFF\xE2\x96", "a\uFFFD\uFFFD\uFFFD", false},
    };
    for (const auto& [markup, plain, rawTag] : cases) {
        EXPECT_EQ(ParseRichText(markup).Plain(), plain);
        EXPECT_EQ(ParseRichText(markup).ShowsRawTag, rawTag) << markup;
    }
    const std::string hostile = "</noparse><size=800%><sprite=\"diamonds\">";
    // The text holds a closing noparse tag itself, and Literal must still show it unchanged.
    EXPECT_EQ(ParseRichText(Literal(hostile)).Plain(), hostile);
}

TEST(RichTextTest, TagsNestAndCloseInAnyOrder) {
    // Sizes are shares of 48 here: 24 gives 0.5, and a voffset of 12 gives 0.25. Closing the size
    // leaves the rise inside it alone, so b is still raised, and closing the inner colour brings
    // back the outer one for d.
    const RichText text = ParseRichText("<color=#00FF0080><size=24><voffset=12>a</size>b<#0000FF>c</color></voffset>d");
    const auto style = [&](size_t index) { return text.Characters.at(index).Style; };
    EXPECT_EQ(style(0).Size, 0.5f);
    EXPECT_EQ(style(1).Size, 1);
    EXPECT_EQ(style(1).Rise, 0.25f);
    EXPECT_EQ(style(2).Tint, Color::Hex(0x0000FF));
    EXPECT_EQ(style(3).Tint, Color::Parse("#00FF0080"));
    EXPECT_EQ(style(3).Rise, 0);
}

TEST_F(TextTest, WrapsThenShrinksThenCutsShort) {
    Text& text = Caption(root, "Hunting lodge");
    text.SetSize(20);
    const float width = text.PreferredWidth();
    text.Area().SetSize({width * 0.8f, 25});
    // Without a smaller size allowed, the text wraps even though its area is only 25 high.
    EXPECT_EQ(text.Block().LineCount, 2);

    text.SetMinSize(12);
    EXPECT_EQ(text.Block().LineCount, 1);
    // Shrinking to 0.8 of 20 brings it back onto one line.
    EXPECT_NEAR(text.Block().Size, 16, 0.5f);

    text.SetEllipsis(true);
    text.Area().SetWidth(width * 0.4f);
    // One line at 0.4 of the width would need size 8, below the smallest allowed, so it stays at
    // 12 and is cut.
    EXPECT_EQ(text.Block().Size, 12);
    EXPECT_TRUE(text.Block().Truncated);
    EXPECT_TRUE(text.Block().Fits(text.Area().Size()));
}

TEST_F(TextTest, ASeriesOfValuesBreaksAfterItsSlashesAndNeverBeforeThem) {
    Text& text = Caption(root, "Damage: 60% / 70% / 80% / 90% / 100%");
    text.SetSize(16);
    const float width = text.PreferredWidth();
    for (float share = 0.3f; share < 1; share += 0.05f) {
        text.Area().SetSize({width * share, 200});
        EXPECT_GT(text.Block().LineCount, 1);
        std::optional<float> baseline;
        for (const SetCharacter& character : text.Block().Characters) {
            // Goes on only with the first inked character of each line, known by a baseline that
            // differs from the last. Spaces are skipped, as they may hang at a line's start or
            // end.
            if (!character.HasInk || (baseline && std::abs(character.Pen.y - *baseline) < 0.5f)) continue;
            baseline = character.Pen.y;
            EXPECT_NE(text.Parsed().Characters[character.Source].Code, U'/') << "at " << share << " of its width";
        }
    }
}

/// Of the words of a paragraph, a line that wraps hands one on to a last line that would hold a word alone, where it
/// keeps two itself; it never leaves one alone instead.
TEST_F(TextTest, AWrappedParagraphEndsOnMoreThanAWordAlone) {
    Text& text =
        Caption(root, "You can either craft the item or\nFor now lets go ahead and craft it\nthe craft window");
    text.SetSize(16);
    const float width = text.PreferredWidth();
    for (float share = 0.35f; share < 1; share += 0.05f) {
        text.Area().SetSize({width * share, 400});
        // The words of each line, and whether a paragraph begins with it.
        std::vector<std::pair<int, bool>> lines;
        std::optional<float> baseline;
        bool inWord = false;
        bool paragraph = true;
        for (const SetCharacter& character : text.Block().Characters) {
            const char32_t code = text.Parsed().Characters[character.Source].Code;
            if (code == U'\n') paragraph = true;
            if (!character.HasInk) {
                inWord = false;
                continue;
            }
            // A new baseline starts a new line and also ends the word, so the first word of a line
            // counts even if no space came between.
            if (!baseline || std::abs(character.Pen.y - *baseline) >= 0.5f) {
                baseline = character.Pen.y;
                lines.emplace_back(0, std::exchange(paragraph, false));
                inWord = false;
            }
            // The exchange returns the old state, so only the first character of a word adds to
            // the count.
            if (!std::exchange(inWord, true)) ++lines.back().first;
        }
        EXPECT_TRUE(text.Block().Fits(text.Area().Size()));
        for (size_t line = 1; line < lines.size(); ++line) {
            const bool last = line + 1 == lines.size() || lines[line + 1].second;
            // Looks only at last lines that follow another line of the same paragraph; a paragraph
            // of one line has nothing to hand on.
            if (!last || lines[line].second) continue;
            const auto [before, after] = std::pair(lines[line - 1].first, lines[line].first);
            // Three words and one could have been two and two, so that is a fault. Two and one is
            // accepted, as moving a word would only leave the other alone.
            EXPECT_FALSE(after == 1 && before >= 3) << "a paragraph ends on a word alone at " << share;
            EXPECT_FALSE(before == 1 && after >= 2 && lines[line - 1].second)
                << "a paragraph begins with a word alone at " << share;
        }
    }
}

TEST_F(TextTest, MonospacingAndPositionsPlaceCharacters) {
    EXPECT_EQ(Caption(root, "<mspace=25>1:i").PreferredWidth(), Caption(root, "<mspace=25>0W8").PreferredWidth());
    const Text& text = Caption(root, "a<pos=5em>b", {200, 20});
    EXPECT_FLOAT_EQ(text.Block().Characters.back().Pen.x, 5 * text.Style().Size);
}

TEST_F(TextTest, FindsTheLinkUnderAPoint) {
    const Text& text = Caption(root, R"(<mspace=1em>ab<link="https://a.example/x?y=1">cd</link>ef)", {200, 20});
    // Each character is one em wide, so cell 2.5 is the middle of c, the first character of the
    // link; the markup itself takes no room.
    const auto linkOver = [&](float cell) { return text.LinkAt(Vector2(cell * text.Style().Size, 10) * kPixelsPerDp); };
    EXPECT_EQ(linkOver(1.5f), -1);
    EXPECT_EQ(text.LinkId(linkOver(2.5f)), "https://a.example/x?y=1");
    EXPECT_EQ(linkOver(4.5f), -1);
}

TEST_F(TextTest, InlineSpritesResolveAndCannotLeaveTheirFolder) {
    for (const DataNode& entry : DataNode::LoadAsset("sprites/inline.json").Items()) {
        EXPECT_FALSE(Caption(root, "<sprite=\"" + entry.Key() + "\" index=0>").Block().LacksPicture) << entry.Key();
    }
    // The drawing tests use icons/coins as a sprite, so the detour in the name is what must be
    // refused here.
    EXPECT_TRUE(Caption(root, "<sprite=\"../sprites/icons/coins\">").Block().LacksPicture);
}

TEST_F(TextTest, AnyJumbleOfMarkupIsDrawnWithinBounds) {
    const std::vector<std::string_view> scraps = {
        "<",          ">",       "</size>", "<size=1e30>", "<pos=-1e9>",       "<mspace=-3>", "<sprite=\"diamonds\">",
        "<sprite>",   "\n",      "word ",   "\xF0",        "<voffset=9999em>", "<link=",      "<noparse>",
        "</noparse>", "<size=0>"};
    Text& text = Caption(root, "");
    text.SetMinSize(12);
    // A fixed seed gives the same 300 texts on every run, so a failure can be repeated.
    Random random(3);
    OverlayList list;
    for (int round = 0; round < 300; ++round) {
        std::string markup;
        for (int i = random.Range(0, 12); i > 0; --i) markup += scraps[random.Range(0, std::ssize(scraps))];
        text.SetText(markup);
        text.SetEllipsis(round % 2 == 0);
        // Widths and heights start at 0, so empty areas are tried too.
        text.Area().SetSize({random.Range(0, 3) * 30, random.Range(0, 3) * 20});
        EngineState<Stage>().Draw(list);
    }
    // A position that is not a number fails this as well, since any comparison with it is false.
    const auto isNear = [](const OverlayVertex& vertex) { return glm::length(vertex.Position) < 1e4f; };
    // An empty list would pass the check below without proving anything.
    EXPECT_FALSE(list.Vertices().empty());
    EXPECT_TRUE(std::ranges::all_of(list.Vertices(), isNear));
}

TEST_F(TextTest, MoneyCountsToItsExactTargetAndOutlivesItsText) {
    Text& text = Caption(root, "");
    // Counts from the smallest to the largest 32-bit integer. The span does not fit into 32 bits,
    // and a float could not hold the target exactly, so this shows whether the counting uses wide
    // enough numbers.
    KeshServer::Utilities::DoMoneyFormat(text, INT32_MAX, 1, INT32_MIN);
    StepSeconds(0.1f);
    EXPECT_THAT(text.GetText(), testing::StartsWith("-1,"));
    StepSeconds(1);
    EXPECT_EQ(text.GetText(), "2,147,483,647");

    const Tween tween = KeshServer::Utilities::DoMoneyFormat(text, 5, 1, 0);
    // The tween goes on without its text, so its updates must cope with the text being gone.
    text.Object().Destroy();
    Step(3);
    EXPECT_TRUE(tween.IsPlaying());
}

}  // namespace
}  // namespace tavo::ui
