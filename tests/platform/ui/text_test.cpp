/*
 * Checks text layout against real fonts: where lines break, how right-to-left runs are ordered,
 * which tags are taken out, how text shrinks to fit and which font supplies a glyph. The layout
 * tests go through one TextBlock, which is given its text, then arranged at a size within bounds,
 * and only then asked for lines, size and fit. The others ask a Typeface directly for glyph boxes,
 * advances and textures. Expected breaks and widths rest on the metrics of the fonts in use, so
 * another font can move them.
 */
#include "platform/ui/fonts/text_block.h"
#include "platform/ui/fonts/typeface.h"
#include "tests/support/engine_test.h"

namespace Testing {
namespace {

using testing::ElementsAre;

class TextTest : public EngineTest {
protected:
    /// The lines of `text` at 10 units to the em.
    std::vector<std::string> Lines(std::string_view text, float width = 0) {
        // A width of 0 sets no limit, so callers that pass none get breaks only at newlines.
        block.SetText(text, UI::Markup::Tags);
        block.Arrange({.Size = 10, .Fit = false}, {width, 0});
        return block.Lines();
    }

    UI::TextBlock block;
};

TEST_F(TextTest, LinesBreakWhereEachScriptAllows) {
    // The spaces at a break belong to neither line, even when there are two.
    EXPECT_THAT(Lines("Hot coffee  for you", 65), ElementsAre("Hot coffee", "for you"));
    // A carriage return leaves no trace, and a newline at the very end opens one more, empty line.
    EXPECT_THAT(Lines("a\n\nb\r\n"), ElementsAre("a", "", "b", ""));
    EXPECT_THAT(Lines("커피 주세요", 45), ElementsAre("커피", "주세요"));
    // Japanese breaks between characters, but a full stop may not begin a line. Five characters of
    // 10 units fit in 55, yet the stop would be the sixth, so the character before it moves down
    // too.
    EXPECT_THAT(Lines("こんにちは。お店", 55), ElementsAre("こんにち", "は。お店"));
    // Thai puts no spaces between words, so the break has to be found between the two words
    // themselves.
    EXPECT_THAT(Lines("กาแฟกาแฟ", 28), ElementsAre("กาแฟ", "กาแฟ"));
    // A width too small for one letter still gets one letter to a line.
    EXPECT_THAT(Lines("WW", 1), ElementsAre("W", "W"));
}

TEST_F(TextTest, RightToLeftRunsAreTurnedAndNumbersAreNot) {
    // Lines come back in the order they are seen from the left: the two Arabic words change
    // places, while the letters inside each keep their stored order.
    EXPECT_THAT(Lines("Buy قهوة ساخنة now"), ElementsAre("Buy "
                                                         "ساخنة"
                                                         " "
                                                         "قهوة"
                                                         " now"));
    // Here the line starts with Arabic, so all of it runs from the right: the first word ends up
    // last and the exclamation mark first, but 12.5 still reads 12.5.
    EXPECT_THAT(Lines("السعر"
                      " 12.5 "
                      "دينار"
                      "!"),
                ElementsAre("!"
                            "دينار"
                            " 12.5 "
                            "السعر"));
}

TEST_F(TextTest, OnlyWellFormedTagsAreTakenOutAndBadBytesAreReplaced) {
    EXPECT_THAT(Lines("<color=#FF0000>a<color=ff8855>b</color></color>"), ElementsAre("ab"));
    // A tag whose colour cannot be read stays as text, and so does the closing tag that goes with
    // it.
    EXPECT_THAT(Lines("1 < 2 <color=#xyz></color>"), ElementsAre("1 < 2 <color=#xyz></color>"));
    // Each bad byte gets a replacement of its own: one for FF, two for E2 82, the start of a
    // three-byte character cut short. The literal is split after \xFF because the b would
    // otherwise be read as a further hex digit.
    EXPECT_THAT(Lines("a\xFF"
                      "b\xE2\x82"),
                ElementsAre("a\uFFFDb\uFFFD\uFFFD"));
}

TEST_F(TextTest, FittingShrinksRatherThanCutAWord) {
    block.SetText("Достопримечательность", UI::Markup::Tags);
    block.Arrange({.Size = 60}, {300, 500});
    EXPECT_EQ(block.Lines().size(), 1u);
    // The lower bound shows that the text shrinks no further than it must; up to one unit over the
    // width is tolerated.
    EXPECT_THAT(block.Size().x, testing::AllOf(testing::Gt(270), testing::Le(301)));
    EXPECT_TRUE(block.Fits());

    // Below its smallest size it gives up, and says so.
    block.Arrange({.Size = 60, .MinSize = 30}, {300, 500});
    EXPECT_EQ(block.FontSize(), 30);
    EXPECT_FALSE(block.Fits());
    block.SetText("Две\nстроки", UI::Markup::Tags);
    // Now the height decides: two lines of size 40 need more than 60 units and no more than 100.
    block.Arrange({.Size = 40, .Fit = false}, {300, 60});
    EXPECT_FALSE(block.Fits());
    block.Arrange({.Size = 40, .Fit = false}, {300, 100});
    EXPECT_TRUE(block.Fits());
}

TEST_F(TextTest, EveryScriptHasGlyphsOfItsOwn) {
    UI::Typeface& typeface = UI::Typeface::Current();
    // A missing glyph is drawn as U+FFFD, so a box equal to this one tells that a font had nothing
    // to offer. The private-use character below is such a case.
    const Rect replacement = typeface.GlyphOf({"\uFFFD", 0xFFFD}, 40, 0).Box;
    EXPECT_EQ(typeface.GlyphOf({"\U0010FFFD", 0x10FFFD}, 40, 0).Box, replacement);
    EXPECT_FALSE(typeface.Has(0x10FFFD));
    std::vector<UI::Piece> pieces;
    UI::Shape("ãñЖ카カ咖กق★", UI::Markup::None, pieces, typeface);
    for (const UI::Piece& piece : pieces) {
        const UI::Glyph& glyph = typeface.GlyphOf(piece.Cluster, 40, 0);
        EXPECT_TRUE(glyph.Region.Texture && glyph.Box != replacement) << piece.Cluster.Text;
        EXPECT_TRUE(typeface.Has(piece.Cluster.First)) << piece.Cluster.Text;
    }
}

TEST_F(TextTest, AFaceOfItsOwnSetsWhatItHasAndLeavesTheRestToTheSharedFonts) {
    const auto mono =
        std::make_shared<UI::FontAsset>(UI::FontAsset{"/usr/share/fonts/truetype/noto/NotoSansMono-Regular.ttf"});
    UI::Typeface& shared = UI::Typeface::Current();
    UI::Typeface& own = UI::Typeface::Of(mono);
    EXPECT_EQ(&UI::Typeface::Of(nullptr), &shared);
    // An equal asset at another address finds the same typeface, so faces are not told apart by
    // pointer.
    EXPECT_EQ(&UI::Typeface::Of(std::make_shared<UI::FontAsset>(*mono)), &own) << "a face is opened once";

    const UI::Cluster i{"i", 'i'}, m{"m", 'm'}, cup{"咖", U'咖'}, replacement{"\uFFFD", 0xFFFD};
    EXPECT_FLOAT_EQ(own.Advance(i), own.Advance(m)) << "all letters of a monospaced face are as wide";
    // In the shared font an i is less than half as wide as an m, so the equal widths above can
    // only come from the face itself.
    EXPECT_LT(shared.Advance(i), shared.Advance(m) / 2);
    EXPECT_NE(own.GlyphOf(m, 40, 0).Box, shared.GlyphOf(m, 40, 0).Box);

    // The face has no Chinese: the shared fonts draw it, rather than the replacement.
    EXPECT_TRUE(own.Has(U'咖'));
    EXPECT_FLOAT_EQ(own.Advance(cup), shared.Advance(cup));
    const UI::Glyph& drawn = own.GlyphOf(cup, 40, 0);
    EXPECT_TRUE(drawn.Region.Texture);
    EXPECT_EQ(drawn.Box, shared.GlyphOf(cup, 40, 0).Box);
    EXPECT_NE(drawn.Box, shared.GlyphOf(replacement, 40, 0).Box);
    EXPECT_EQ(own.Kerning(m, cup), 0) << "a pair across two fonts";

    block.SetText("mi咖", UI::Markup::None, &own);
    block.Arrange({.Size = 10, .Fit = false}, {0, 0});
    // Advances are for a size of 1, hence the factor 10. The i is as wide as the m in this face,
    // which makes two advances of m, and the last character brings the shared font's.
    EXPECT_FLOAT_EQ(block.Size().x, 10 * (2 * own.Advance(m) + shared.Advance(cup)));

    // A face that cannot be read is named once, and the shared fonts set everything.
    UI::Typeface& lost = UI::Typeface::Of(std::make_shared<UI::FontAsset>(UI::FontAsset{"/nowhere/Lost.ttf"}));
    EXPECT_FLOAT_EQ(lost.Advance(m), shared.Advance(m));
    EXPECT_EQ(lost.GlyphOf(m, 40, 0).Box, shared.GlyphOf(m, 40, 0).Box);
    // Two calls on the lost face leave one entry. Taking it also empties the log, as anything left
    // there fails the test at its end.
    EXPECT_THAT(Errors.Take(), ElementsAre(testing::HasSubstr("Lost.ttf")));
}

TEST_F(TextTest, TheGlyphCacheLetsGoOfTextures) {
    // Weak pointers watch the textures without keeping them alive.
    std::vector<std::weak_ptr<Texture>> pages;
    for (char32_t letter = 'A'; letter <= 'Z'; ++letter) {
        // Five sizes of 26 letters make 130 large glyphs, enough to make the cache drop some of
        // their textures.
        for (int size = 300; size < 305; ++size)
            pages.push_back(
                UI::Typeface::Current().GlyphOf({{static_cast<char>(letter)}, letter}, size, 0).Region.Texture);
    }
    EXPECT_FALSE(pages.front().expired());
    EXPECT_TRUE(std::ranges::any_of(pages, &std::weak_ptr<Texture>::expired));
}

TEST_F(TextTest, ADamagedFontIsNamedOnceAndPassedOver) {
    const std::string good = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf";
    const std::string whole = Files::Read(good).value();
    // The broken font is listed before the good one. Doubled braces come out of the formatting as
    // single ones.
    WriteContent("settings/fonts.json", fmt::format(R"({{"Fonts": [{{"File": "{}"}}, {{"File": "{}"}}]}})",
                                                    (Content / "broken.ttf").string(), good));
    // The second case is the first half of a real font, so its beginning is still well formed.
    for (const std::string& damaged : {std::string("not a font"), whole.substr(0, whole.size() / 2)}) {
        WriteContent("broken.ttf", damaged);
        // The content folder outlives the engine, so the new one finds the damaged file just
        // written.
        Relaunch();
        EXPECT_THAT(Lines("ab cd", 15), ElementsAre("ab", "cd"));
        EXPECT_THAT(Errors.Take(), ElementsAre(testing::HasSubstr("broken.ttf")));
    }
}

}  // namespace
}  // namespace Testing
