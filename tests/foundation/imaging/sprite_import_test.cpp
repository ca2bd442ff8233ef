/*
 * Checks a list that keeps sprites and their names in two parallel arrays, finds a sprite by name
 * and sorts both arrays together. The fixture writes small SVG files and opens a scene that refers
 * to them. The cases then change the list in the scene and read it back through m_Names and
 * Shown().
 */
#include "foundation/imaging/sprite_import.h"

#include "tests/support/engine_test.h"

namespace Testing {
namespace {

using namespace Tallowick;
using testing::ElementsAre;

/// Sprites named for what they show, in no order.
class SpriteImportTest : public EngineTest {
protected:
    SpriteImportTest() {
        for (const char* name : {"latte", "Bagel", "cookie", "bagel", "latte_iced"})
            WriteContent(fmt::format("sprites/{}.svg", name), R"(<svg width="4" height="4"></svg>)");
        // latte_iced is listed under the name latte, so one name stands for two sprites and a sort
        // has a tie to settle.
        OpenScene(R"([{"name": "List", "components": {"SpriteImport": {
            "m_Sprites": ["sprites/latte", "sprites/Bagel", "sprites/cookie", "sprites/bagel", "sprites/latte_iced"],
            "m_Names": ["latte", "Bagel", "cookie", "bagel", "latte"],
            "m_SpriteInfoList": [{"name": "latte", "scale_x": 2, "scale_y": 1}]}}}])");
    }

    static SpriteImport& List() { return Get<SpriteImport>("List"); }
    static std::vector<std::string> Shown() {
        std::vector<std::string> names;
        // An empty slot shows as "-", so gaps can be checked by their place.
        for (const Asset<Sprite>& sprite : List().m_Sprites) names.push_back(sprite ? sprite->Name() : "-");
        return names;
    }
};

TEST_F(SpriteImportTest, SpritesAreFoundByName) {
    EXPECT_EQ(List().GetSprite("cookie")->Name(), "cookie");
    EXPECT_EQ(List().GetSprite("latte")->Name(), "latte");
    EXPECT_FALSE(List().GetSprite("muffin"));
    List().m_Names.emplace_back("scone");  // A name with no sprite beside it.
    EXPECT_FALSE(List().GetSprite("scone"));
}

TEST_F(SpriteImportTest, SortingGoesUpThenDownAndEachSpriteKeepsItsName) {
    EXPECT_EQ(List().GetSortSymbol(), "");
    List().Sort();
    EXPECT_EQ(List().GetSortSymbol(), " ▲");
    // bagel comes before Bagel, though plain character codes would put the capital first.
    EXPECT_THAT(List().m_Names, ElementsAre("bagel", "Bagel", "cookie", "latte", "latte"));
    // Two sprites of one name stay two, in the order they had.
    EXPECT_THAT(Shown(), ElementsAre("bagel", "Bagel", "cookie", "latte", "latte_iced"));

    List().Sort();
    EXPECT_EQ(List().GetSortSymbol(), " ▼");
    EXPECT_THAT(List().m_Names, ElementsAre("latte", "latte", "cookie", "Bagel", "bagel"));
    // Sorting down is not a plain reversal: latte still comes before latte_iced.
    EXPECT_THAT(Shown(), ElementsAre("latte", "latte_iced", "cookie", "Bagel", "bagel"));
    List().Sort();
    EXPECT_EQ(List().GetSortSymbol(), " ▲");
}

TEST_F(SpriteImportTest, ListsOfUnequalLengthsLoseNoSprite) {
    List().m_Names = {"b", "a"};
    List().m_Sprites.resize(3);
    // a takes Bagel along and b takes latte; cookie has no name and stays last.
    List().Sort();
    EXPECT_THAT(List().m_Names, ElementsAre("a", "b"));
    EXPECT_THAT(Shown(), ElementsAre("Bagel", "latte", "cookie"));

    List().m_Names = {"x", "y", "z"};  // Sorted down, this time.
    List().m_Sprites.resize(1);
    List().Sort();
    // Of the three names x alone has a sprite, so Bagel goes last with it.
    EXPECT_THAT(Shown(), ElementsAre("-", "-", "Bagel"));
}

}  // namespace
}  // namespace Testing
