#pragma once

#include <algorithm>
#include <limits>
#include <vector>

#include "foundation/common.h"

namespace Tallowick::Util::Quadtree {

/// One rectangle of a `PointTree`: either four quarters, or, at the last depth, a cell that holds items.
template <class T>
class PointNode {
public:
    static constexpr int CHILD_NODE_SIZE = 4;

    /// An item and where it was put.
    struct Data {
        T Target;
        Vec2 Pos;
    };

    Vec2 Center;  ///< The middle of the rectangle.
    Vec2 Size;    ///< Its width and height.

    /// Builds every depth below it at once; a tree never splits or merges later.
    PointNode(Vec2 center, Vec2 size, int depth, int depthLimit)
        : Center(center),
          Size(size),
          _boundLeftBottom(center - size / 2.0f),
          _boundRightTop(center + size / 2.0f),
          _depthSelf(depth),
          _depthLimit(depthLimit) {
        CreateChildNodes();
    }

    bool IsLastDepth() const { return _depthSelf >= _depthLimit; }

    /// The edges belong to the rectangle.
    bool InBound(Vec2 pos) const {
        return _boundLeftBottom.x <= pos.x && pos.x <= _boundRightTop.x && _boundLeftBottom.y <= pos.y &&
               pos.y <= _boundRightTop.y;
    }

    /// An item that is in the cell already only moves. A last cell takes whatever it is given, so a tree of one
    /// depth takes every point; deeper, a point outside the rectangle is logged and left out.
    void Add(const T& t, Vec2 pos) {
        if (IsLastDepth()) {
            if (Data* held = Find(t)) {
                held->Pos = pos;
            } else {
                _dataSet.push_back({t, pos});
            }
            return;
        }
        if (PointNode* child = ChildAt(pos)) return child->Add(t, pos);
        Log::Error("[Tallowick.Util.Quadtree.Node.Add] 정보를 추가하지 못했습니다. pos: ({:.2f}, {:.2f})", pos.x,
                   pos.y);
    }

    /// Takes the item out of every cell, since it may have been added at several places.
    void Remove(const T& t) {
        std::erase_if(_dataSet, [&t](const Data& data) { return data.Target == t; });
        for (PointNode& child : _childNodes) child.Remove(t);
    }

    /// Empties every cell; the tree can be filled again.
    void Clear() {
        _dataSet.clear();
        for (PointNode& child : _childNodes) child.Clear();
    }

    /// The item nearest to `pos` within the one cell that holds `pos`, the first added among equally near ones.
    /// False when that cell is empty, however near a neighbouring cell's items are.
    bool TryGetNearby(Vec2 pos, T& value) const {
        value = T{};
        if (!IsLastDepth()) {
            const PointNode* child = ChildAt(pos);
            return child && child->TryGetNearby(pos, value);
        }
        float best = std::numeric_limits<float>::max();
        for (const Data& data : _dataSet) {
            const Vec2 offset = data.Pos - pos;
            if (const float distance = glm::dot(offset, offset); distance < best) {
                best = distance;
                value = data.Target;
            }
        }
        return !_dataSet.empty();
    }

private:
    /// Quarters in the order left-bottom, right-bottom, left-top, right-top.
    void CreateChildNodes() {
        if (IsLastDepth()) return;
        const Vec2 quarter = Size / 4.0f;
        _childNodes.reserve(CHILD_NODE_SIZE);
        for (const Vec2& side : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)})
            _childNodes.emplace_back(Center + side * quarter, Size / 2.0f, _depthSelf + 1, _depthLimit);
    }

    /// The first quarter that holds `pos`, so a point on a shared edge goes to the earliest.
    template <class Self>
    static auto* ChildHolding(Self& self, Vec2 pos) {
        const auto found =
            std::ranges::find_if(self._childNodes, [pos](const PointNode& child) { return child.InBound(pos); });
        return found == self._childNodes.end() ? nullptr : &*found;
    }
    PointNode* ChildAt(Vec2 pos) { return ChildHolding(*this, pos); }
    const PointNode* ChildAt(Vec2 pos) const { return ChildHolding(*this, pos); }

    Data* Find(const T& t) {
        const auto found = std::ranges::find_if(_dataSet, [&t](const Data& data) { return data.Target == t; });
        return found == _dataSet.end() ? nullptr : &*found;
    }

    Vec2 _boundLeftBottom, _boundRightTop;
    int _depthSelf, _depthLimit;  ///< The root is at depth 1.
    std::vector<PointNode> _childNodes;
    std::vector<Data> _dataSet;  ///< Only a last cell holds items, in the order they came.
};

/// Items at points of a rectangle, for coarse look-ups of what lies near a point.
///
///     PointTree<Ref<Customer>> tree(Vec2(0), Vec2(40), 4);  // 64 cells of 5 by 5 m
///     tree.Add(customer, Vec2(3, 7));
///     if (Ref<Customer> near; tree.TryGetNearby(Vec2(4, 6), near)) ...
///
/// An item is one entry per cell, told apart from others by `==`.
template <class T>
class PointTree {
public:
    /// `depthLimit` 1 is a single cell; a tree of depth d has 4^(d-1) cells.
    PointTree(Vec2 center, Vec2 size, int depthLimit) : _rootNode(center, size, 1, std::max(depthLimit, 1)) {}

    void Add(const T& t, Vec2 pos) { _rootNode.Add(t, pos); }
    void Remove(const T& t) { _rootNode.Remove(t); }
    void Clear() { _rootNode.Clear(); }
    bool TryGetNearby(Vec2 pos, T& value) const { return _rootNode.TryGetNearby(pos, value); }

private:
    PointNode<T> _rootNode;
};

}  // namespace Tallowick::Util::Quadtree
