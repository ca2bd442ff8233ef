#include "platform/physics/bounds_tree.h"

#include <utility>

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "platform/physics/bullet_maths.h"

namespace Platform {
namespace {

/// Metres of room given to a box that has moved, so that a walker is not filed anew at every step.
constexpr float kRoomToMove = 0.5f;
/// Branches of at most this many leaves are built in the slow, thorough way.
constexpr int kSmallBranch = 8;

btDbvtVolume VolumeOf(const Bounds& bounds) {
    return btDbvtVolume::FromMM(ToBullet(bounds.Min), ToBullet(bounds.Max));
}

struct Collector : btDbvt::ICollide {
    std::vector<int>& Ids;

    explicit Collector(std::vector<int>& ids) : Ids(ids) {}
    using ICollide::Process;
    void Process(const btDbvtNode* leaf) override { Ids.push_back(leaf->dataAsInt); }
};

}  // namespace

struct BoundsTree::Nodes {
    btDbvt Tree;
    btNodeStack Stack;
    std::vector<btDbvtNode*> Leaves;  ///< By id; the tree owns them.
};

BoundsTree::BoundsTree() : nodes(std::make_unique<Nodes>()) {
    found.reserve(256);
}

BoundsTree::~BoundsTree() = default;

bool BoundsTree::Place(int id, const Bounds& bounds) {
    if (id >= std::ssize(nodes->Leaves)) nodes->Leaves.resize(id + 1);
    btDbvtVolume volume = VolumeOf(bounds);
    btDbvtNode*& leaf = nodes->Leaves[id];
    if (leaf) return nodes->Tree.update(leaf, volume, kRoomToMove);
    leaf = nodes->Tree.insert(volume, nullptr);
    leaf->dataAsInt = id;
    return true;
}

void BoundsTree::Remove(int id) {
    if (id < std::ssize(nodes->Leaves) && nodes->Leaves[id]) nodes->Tree.remove(std::exchange(nodes->Leaves[id], {}));
}

void BoundsTree::Balance() {
    if (nodes->Tree.m_leaves <= 2 * balancedCount + kSmallBranch) return;
    nodes->Tree.optimizeTopDown(kSmallBranch);
    balancedCount = nodes->Tree.m_leaves;
}

const std::vector<int>& BoundsTree::Near(const Bounds& bounds) {
    found.clear();
    Collector collector(found);
    nodes->Tree.collideTVNoStackAlloc(nodes->Tree.m_root, VolumeOf(bounds), nodes->Stack, collector);
    return found;
}

const std::vector<int>& BoundsTree::NeighboursOf(int id) {
    const btDbvtVolume& room = nodes->Leaves[id]->volume;
    return Near({FromBullet(room.Mins()), FromBullet(room.Maxs())});
}

}  // namespace Platform
