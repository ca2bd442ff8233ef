#pragma once

#include "game/world/stacks/stack_item.h"

namespace Tarnmoor {

/// A column of items that stands on its object and sways behind it. Whoever pushes decides whether there is room.
class BaseStack : public Component {
public:
    Event<> OnStackChanged;

    void Describe(Fields& fields) override { fields("rateRange", rateRange); }
    void OnLateUpdate() override;

    /// From the bottom up.
    const std::vector<Ref<StackItem>>& Items() const { return Stack; }
    int Count() const { return static_cast<int>(Stack.size()); }
    int CountOfType(StackType wanted) const;
    bool HasItem(StackType wanted) const { return bool(PeekItem(wanted)); }
    /// The kind of the item that began the stack; `NONE` while it is empty.
    StackType Type() const { return type; }
    /// Nothing but trash goes onto a stack that trash began.
    bool CanAdd(StackType targetType) const { return type != StackType::TRASH || targetType == StackType::TRASH; }

    /// Trash goes below everything else, and the rest on top. Without the animation the item glides to its place.
    virtual void PushItem(Ref<StackItem> stackItem, bool useAnimation);

    // The top item, or the topmost of a kind. Empty when there is none.
    Ref<StackItem> PeekItem() const { return Stack.empty() ? nullptr : Stack.back(); }
    Ref<StackItem> PeekItem(StackType wanted) const;
    Ref<StackItem> PopItem() { return Remove(PeekItem()); }
    Ref<StackItem> PopItem(StackType wanted) { return Remove(PeekItem(wanted)); }
    /// Takes one item out, wherever it lies, and returns it.
    Ref<StackItem> Remove(Ref<StackItem> stackItem);
    /// Forgets the items where they are, and tells nobody.
    void Clear() { Stack.clear(); }

protected:
    void Insert(int index, Ref<StackItem> stackItem);
    /// Moves an item the fraction `share` of the way to its place, unless it is in the air, and turns it likewise.
    static void Follow(StackItem& item, const Vec3& position, const Quat& rotation, float share);
    /// The share of the way that one frame covers at `rate` per second.
    static float ShareOfFrame(float rate) { return 1 - std::exp(-rate * Time::Delta()); }

private:
    std::vector<Ref<StackItem>> Stack;
    StackType type = StackType::NONE;
    Vec2 rateRange{100, 20};  ///< How tightly the bottom and the top follow, per second.
};

/// A station's stack, laid out in rows, columns and layers. Pushing onto it raises no event.
class GridItemStack : public BaseStack {
public:
    float GridSpacingX = 0.5f;  ///< Metres.
    float GridSpacingZ = 0.5f;
    float GridSpacingY = 0;  ///< The gap between two layers.
    int GridRow = 2;
    int GridColumn = 2;

    void Describe(Fields& fields) override;
    void OnLateUpdate() override;
    void PushItem(Ref<StackItem> stackItem, bool useAnimation) override;

private:
    /// Items above so many layers are left where they are.
    static constexpr int kLayerCount = 10;

    /// From the anchor, in its own directions.
    Vec3 OffsetOf(int slot, const StackItem& item) const;
};

}  // namespace Tarnmoor
