/*
 * Holds carried or stored items in a list and eases each towards its place late in every frame.
 * Pushing and removing only change the list and may start a jump; the follow step does the rest,
 * and leaves an item's position to its tween while one runs. The column chains each item to the
 * one below, whereas the grid works out each place from the slot number.
 */
#include "game/world/stacks/base_stack.h"

#include "platform/animation/tweens.h"

namespace Tarnmoor {
namespace {

const RegisterComponent<BaseStack> kBaseStack;
const RegisterComponent<GridItemStack> kGridItemStack;

constexpr float kGridFollowRate = 20;

}  // namespace

void BaseStack::OnLateUpdate() {
    const Transform* below = &GetTransform();
    float height = 0;
    for (int i = 0; i < Count(); ++i) {
        StackItem& item = *Stack[i];
        // With the default range and four items the rates are 100, 80, 60 and 40, so higher items
        // lag more.
        const float rate = Lerp(rateRange.x, rateRange.y, static_cast<float>(i) / static_cast<float>(Count()));
        Follow(item, below->Position() + below->Up() * height, below->Rotation(), ShareOfFrame(rate));
        // The next item aims at this one as just moved, which makes the sway run up the column.
        // The order from the bottom up matters.
        below = &item.GetTransform();
        height = item.Height;
    }
}

int BaseStack::CountOfType(StackType wanted) const {
    return static_cast<int>(
        std::ranges::count_if(Stack, [&](const Ref<StackItem>& item) { return item->Type == wanted; }));
}

void BaseStack::PushItem(Ref<StackItem> stackItem, bool useAnimation) {
    const auto staysBelow = [&](const StackItem& item) {
        return stackItem->Type != StackType::TRASH || item.Type == StackType::TRASH;
    };
    int index = 0;
    float height = 0;
    // For trash the walk stops at the first item of another kind: pushed onto one trash and two
    // others, it gets index 1. Other items walk to the end.
    for (; index < Count() && staysBelow(*Stack[index]); ++index) height += Stack[index]->Height;

    if (useAnimation) stackItem->Jump(Position() + kUp * height);
    Insert(index, stackItem);
    OnStackChanged.Raise();
}

Ref<StackItem> BaseStack::PeekItem(StackType wanted) const {
    const auto found =
        std::find_if(Stack.rbegin(), Stack.rend(), [&](const Ref<StackItem>& item) { return item->Type == wanted; });
    return found == Stack.rend() ? nullptr : *found;
}

Ref<StackItem> BaseStack::Remove(Ref<StackItem> stackItem) {
    // An item that is not in the stack, or the empty result of a peek, ends here without an event.
    if (std::erase(Stack, stackItem) == 0) return {};
    // Back to `NONE`, so a stack that trash began accepts everything again once it is empty.
    if (Stack.empty()) type = StackType::NONE;
    OnStackChanged.Raise();
    return stackItem;
}

void BaseStack::Insert(int index, Ref<StackItem> stackItem) {
    // Only the first item sets the kind; trash slipped underneath later does not change it.
    if (Stack.empty()) type = stackItem->Type;
    Stack.insert(Stack.begin() + index, stackItem);
}

void BaseStack::Follow(StackItem& item, const Vec3& position, const Quat& rotation, float share) {
    // An item that has all but arrived is left alone, so that a pile at rest costs next to nothing and can be drawn
    // with the scenery.
    constexpr float kSettledDistanceSquared = 1e-8f, kSettledAlignment = 1 - 1e-6f;
    Transform& body = item.GetTransform();
    // The limit is a squared length, so it stands for 0.0001 metres.
    if (LengthSquared(body.Position() - position) > kSettledDistanceSquared && !Tweens::IsRunning(body)) {
        body.SetPosition(Lerp(body.Position(), position, share));
    }
    // A quaternion and its negative are the same rotation, hence the absolute value.
    if (std::abs(glm::dot(body.Rotation(), rotation)) < kSettledAlignment)
        body.SetRotation(Lerp(body.Rotation(), rotation, share));
}

void GridItemStack::Describe(Fields& fields) {
    fields("GridSpacingX", GridSpacingX)("GridSpacingZ", GridSpacingZ)("GridSpacingY", GridSpacingY);
    fields("GridRow", GridRow)("GridColumn", GridColumn);
}

void GridItemStack::OnLateUpdate() {
    if (Items().empty()) return;
    const Vec3 anchor = Position();
    const Quat rotation = GetTransform().Rotation();
    // At 60 frames a second a rate of 20 covers about 28 percent of the remaining way per frame.
    const float share = ShareOfFrame(kGridFollowRate);
    // Two rows, two columns and ten layers make 40 slots.
    for (int slot = 0; slot < std::min(Count(), GridRow * GridColumn * kLayerCount); ++slot) {
        StackItem& item = *Items()[slot];
        const Vec3 offset = OffsetOf(slot, item);
        // The offset turns with the station on the ground plane, while layers pile straight up.
        Follow(item, anchor + Flat(rotation * Flat(offset)) + kUp * offset.y, rotation, share);
    }
}

void GridItemStack::PushItem(Ref<StackItem> stackItem, bool useAnimation) {
    // `Count()` is the new item's slot only until it is inserted, so the jump comes first.
    if (useAnimation) stackItem->Jump(Position() + GetTransform().Rotation() * OffsetOf(Count(), *stackItem));
    Insert(Count(), stackItem);
}

Vec3 GridItemStack::OffsetOf(int slot, const StackItem& item) const {
    const int columns = std::max(GridColumn, 1), rows = std::max(GridRow, 1);
    // Fills a row along x, then the rows along z, then the next layer. In a 2 by 2 grid slot 5 is
    // cell (1, 1, 0); less the middle (0.5, 0, 0.5) and at 0.5 spacing it lies at x 0.25, z -0.25,
    // one layer up.
    const Vec3 cell(slot % columns, slot / (rows * columns), slot / columns % rows);
    const Vec3 middle = Vec3(columns - 1, 0, rows - 1) / 2.f;
    return (cell - middle) * Vec3(GridSpacingX, item.Height + GridSpacingY, GridSpacingZ);
}

}  // namespace Tarnmoor
