/*
 * Checks a grid of boxes against a plain list kept beside it. Each change goes to both, and a
 * query is then answered twice, by the grid and by testing the list box by box. An id is the box's
 * index in the list, so an entry is emptied rather than erased when its box leaves. The second
 * test shifts one box by small steps and watches what Place returns.
 */
#include "platform/physics/bounds_grid.h"

#include <random>

#include <gmock/gmock.h>

namespace Platform {
namespace {

using testing::Contains;

/// Boxes from a pebble to a whole district, moving about, leaving and coming back, with a few that no grid can hold.
class BoundsGridTest : public testing::Test {
protected:
    static constexpr int kBoxes = 600;

    Bounds RandomBox() {
        // One box in ten is at least 5 wide, the rest at most 4, so both crowded and very wide
        // boxes occur.
        const float side = std::uniform_int_distribution(0, 9)(random) == 0 ? Uniform(5, 150) : Uniform(0.05f, 4);
        const Vec3 middle(Uniform(-60, 60), Uniform(-2, 2), Uniform(-60, 60));
        return Bounds::Around(middle, Vec3(side, Uniform(0.1f, 3), side * Uniform(0.2f, 1)));
    }

    Bounds Nudged(const Bounds& box) {
        const Vec3 step(Uniform(-0.8f, 0.8f), 0, Uniform(-0.8f, 0.8f));
        return {box.Min + step, box.Max + step};
    }

    float Uniform(float low, float high) { return std::uniform_real_distribution(low, high)(random); }

    /// Everything that overlaps `query` must be found, and nothing further than the room a box may have.
    void ExpectFound(const Bounds& query) {
        const std::vector<int> found = grid.Near(query);
        EXPECT_TRUE(std::ranges::is_sorted(found));
        EXPECT_EQ(std::ranges::adjacent_find(found), found.end());
        // A box that misses the query but would touch it once grown by 1 falls through unchecked,
        // as the grid is free to report it or not.
        for (int id = 0; id < std::ssize(boxes); ++id) {
            if (!boxes[id]) {
                EXPECT_FALSE(std::ranges::binary_search(found, id)) << id;
            } else if (boxes[id]->Overlaps(query)) {
                EXPECT_TRUE(std::ranges::binary_search(found, id)) << id;
            } else if (!boxes[id]->Grown(1).Overlaps(query)) {
                EXPECT_FALSE(std::ranges::binary_search(found, id)) << id;
            }
        }
    }

    // The fixed seed repeats the same numbers on each run. Which of them becomes x, y or z is up
    // to the compiler, since arguments have no fixed order of evaluation.
    std::mt19937 random{7};
    BoundsGrid grid;
    std::vector<std::optional<Bounds>> boxes;
};

TEST_F(BoundsGridTest, FindsEveryOverlapAsBoxesMoveLeaveAndReturn) {
    for (int id = 0; id < kBoxes; ++id) {
        boxes.push_back(RandomBox());
        EXPECT_TRUE(grid.Place(id, *boxes[id]));
    }
    const float infinity = std::numeric_limits<float>::infinity();
    // At 3e12 floats lie 262144 apart, so the second box rounds to no width at all along x. The
    // rounds below stop at kBoxes and leave these three in place.
    const std::vector<Bounds> misfits{{Vec3(-infinity), Vec3(infinity)},
                                      Bounds::Around(Vec3(3e12f, 0, 0), Vec3(1)),
                                      Bounds::Around(Vec3(0), Vec3(2e7f))};
    for (const Bounds& misfit : misfits) {
        boxes.emplace_back(misfit);
        grid.Place(static_cast<int>(boxes.size()) - 1, misfit);
    }

    for (int round = 0; round < 40; ++round) {
        for (int id = 0; id < kBoxes; ++id) {
            const int choice = std::uniform_int_distribution(0, 19)(random);
            if (choice == 0 && boxes[id]) {
                grid.Remove(id);
                boxes[id].reset();
            } else if (choice == 1 && !boxes[id]) {
                boxes[id] = RandomBox();
                EXPECT_TRUE(grid.Place(id, *boxes[id]));
            } else if (choice < 10 && boxes[id]) {
                // A box that is present also lands here on choice 1, so 9 rolls in 20 move it. A
                // nudge may or may not outgrow the box's room, so the result is not checked.
                boxes[id] = Nudged(*boxes[id]);
                grid.Place(id, *boxes[id]);
            }
        }
        for (int query = 0; query < 20; ++query) ExpectFound(RandomBox());
        for (int id = 0; id < kBoxes; id += 37) {
            if (boxes[id]) {
                EXPECT_THAT(grid.NeighboursOf(id), Contains(id));
            }
        }
    }
    // Every box still present overlaps this query, so the whole list must come back.
    ExpectFound({Vec3(-1e30f), Vec3(1e30f)});
    ExpectFound(misfits[1]);
}

TEST_F(BoundsGridTest, KeepsABoxThatStaysWithinItsRoom) {
    const Bounds box = Bounds::Around(Vec3(1, 0, 1), Vec3(0.5f));
    EXPECT_TRUE(grid.Place(0, box));
    // Shifts are measured from the first box. This call takes it to 0.1; 0.5 is then only 0.4
    // further and changes nothing, while 0.7 is 0.6 away and must be placed anew.
    EXPECT_TRUE(grid.Place(0, {box.Min + Vec3(0.1f), box.Max + Vec3(0.1f)}));
    EXPECT_FALSE(grid.Place(0, {box.Min + Vec3(0.5f), box.Max + Vec3(0.5f)}));
    EXPECT_TRUE(grid.Place(0, {box.Min + Vec3(0.7f), box.Max + Vec3(0.7f)}));
}

}  // namespace
}  // namespace Platform
