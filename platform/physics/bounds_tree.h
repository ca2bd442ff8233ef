#pragma once

#include <memory>
#include <vector>

#include "platform/base/maths.h"

namespace Platform {

/// Finds, among many numbered boxes, those that may overlap a given one.
class BoundsTree {
public:
    BoundsTree();
    ~BoundsTree();

    /// Adds the box `id`, or moves it. False when it is still within the room it had, and so has the same neighbours.
    bool Place(int id, const Bounds& bounds);
    void Remove(int id);
    /// Call after a round of changes; it rebuilds the tree when that has grown much.
    void Balance();

    /// Some of the boxes may only lie near `bounds`. The result lasts until the next search.
    const std::vector<int>& Near(const Bounds& bounds);
    /// The boxes that `id` can meet while both stay within their room, itself among them.
    const std::vector<int>& NeighboursOf(int id);

private:
    struct Nodes;

    std::unique_ptr<Nodes> nodes;
    std::vector<int> found;
    int balancedCount = 0;
};

}  // namespace Platform
