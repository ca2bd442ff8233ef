/*
 * Checks a tree that splits a square into cells, stores items by position and finds the nearest
 * one in the cell of a given point. The third constructor argument sets how often the square is
 * split, with 1 for a single cell. Nearby() shortens the lookups for trees of int.
 */
#include "foundation/spatial/point_tree.h"

#include "tests/support/engine_test.h"

namespace Testing {
namespace {

using namespace Tallowick::Util::Quadtree;
using testing::ElementsAre, testing::HasSubstr;

/// What the tree finds near `pos`, or -1.
int Nearby(const PointTree<int>& tree, Vec2 pos) {
    int value = -1;
    // The result decides, not value, because a failed search may overwrite it: a string is emptied
    // further down.
    return tree.TryGetNearby(pos, value) ? value : -1;
}

using PointTreeTest = EngineTest;

TEST_F(PointTreeTest, AQueryLooksOnlyInTheCellOfItsPointAndEdgesGoToTheEarlierCell) {
    // The square is centred on the given point, so it runs from -50 to 50, with four cells a side.
    PointTree<int> tree(Vec2(0), Vec2(100), 3);  // 16 cells of 25 by 25
    tree.Add(1, Vec2(0, 0));                     // the left-bottom quarter's right-top cell
    tree.Add(2, Vec2(-10, -10));
    tree.Add(3, Vec2(-20, -20));
    EXPECT_EQ(Nearby(tree, Vec2(-24, -24)), 3);
    EXPECT_EQ(Nearby(tree, Vec2(-1, -1)), 1);
    EXPECT_EQ(Nearby(tree, Vec2(-5, -5)), 1);  // as near to 1 as to 2: the first added wins
    EXPECT_EQ(Nearby(tree, Vec2(1, 1)), -1);   // a step from item 1, but in another cell
    EXPECT_EQ(Nearby(tree, Vec2(-30, -30)), -1);
    EXPECT_EQ(Nearby(tree, Vec2(51, 0)), -1);
}

TEST_F(PointTreeTest, AnItemIsOneEntryPerCellAndIsRemovedFromAllOfThem) {
    PointTree<std::string> tree(Vec2(0), Vec2(100), 2);
    tree.Add("cup", Vec2(-40, -40));
    tree.Add("cup", Vec2(-10, -10));  // moves within its cell
    tree.Add("saucer", Vec2(-45, -45));
    tree.Add("cup", Vec2(30, 30));
    std::string found;
    EXPECT_TRUE(tree.TryGetNearby(Vec2(-40, -40), found));
    // saucer is about 7 away and cup, now at (-10, -10), about 42. Had the old entry of cup
    // stayed, it would win at distance 0.
    EXPECT_EQ(found, "saucer");
    EXPECT_TRUE(tree.TryGetNearby(Vec2(40, 40), found));
    EXPECT_EQ(found, "cup");

    // One call removes both entries of cup, in the lower left cell and in the upper right one.
    tree.Remove("cup");
    EXPECT_TRUE(tree.TryGetNearby(Vec2(-10, -10), found));
    EXPECT_EQ(found, "saucer");
    EXPECT_FALSE(tree.TryGetNearby(Vec2(30, 30), found));
    // A search that finds nothing resets the result, which still held saucer.
    EXPECT_EQ(found, "");
}

TEST_F(PointTreeTest, ADeepTreeRefusesPointsOutsideItAndASingleCellTakesThemAll) {
    PointTree<int> deep(Vec2(0), Vec2(10), 2);
    deep.Add(1, Vec2(6, 0));
    // The square ends at 5, so 6 is outside: the point is logged and not stored, not even in the
    // nearest cell.
    EXPECT_THAT(Errors.Take(), ElementsAre(HasSubstr("pos: (6.00, 0.00)")));
    EXPECT_EQ(Nearby(deep, Vec2(5, 0)), -1);

    PointTree<int> single(Vec2(0), Vec2(10), 1);
    single.Add(1, Vec2(60, 0));
    EXPECT_EQ(Nearby(single, Vec2(-90, 0)), 1);
}

TEST_F(PointTreeTest, AClearedTreeIsEmptyAndCanBeFilledAgain) {
    PointTree<int> tree(Vec2(0), Vec2(100), 3);
    tree.Add(1, Vec2(10, 10));
    tree.Clear();
    EXPECT_EQ(Nearby(tree, Vec2(10, 10)), -1);
    // Removing an item that Clear() already dropped must leave the tree fit for use.
    tree.Remove(1);
    tree.Add(2, Vec2(10, 10));
    EXPECT_EQ(Nearby(tree, Vec2(11, 11)), 2);
}

}  // namespace
}  // namespace Testing
