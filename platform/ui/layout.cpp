/*
 * Finds the sizes that contents ask for and places children by them. Layouts gather children into
 * slots, sized by fitter and item; a line then shares out its room, widths before heights, while a
 * grid uses its cell size, and `Put` writes the outcome into the child. `GatherSlots` reuses one
 * vector, so a reference to it holds only until the next call.
 */
#include "platform/ui/layout.h"

#include "platform/ui/graphic.h"

namespace Platform::UI {
namespace {

const RegisterComponent<SizeFitter> kSizeFitter;
const RegisterComponent<LayoutItem> kLayoutItem;
const RegisterComponent<HorizontalLayout> kHorizontalLayout;
const RegisterComponent<VerticalLayout> kVerticalLayout;
const RegisterComponent<GridLayout> kGridLayout;

/// Where a block of `size` lies when it is aligned in `room`.
Rect Aligned(Vec2 size, const Rect& room, Alignment alignment) {
    // In a room 100 wide, a block of 40 with a fraction of 0.5 starts 30 in. A block larger than
    // its room sticks out.
    const Vec2 corner = room.Min + (room.Size() - size) * FractionsOf(alignment);
    return {corner, corner + size};
}

}  // namespace

Vec2 SizeFitter::Fit(Vec2 size) const {
    IContent* content = Content();
    if (content && Width) size.x = content->PreferredWidth();
    // The height is asked for at the width just fitted, so the width has to come first.
    if (content && Height) size.y = content->PreferredHeight(size.x);
    return size;
}

IContent* SizeFitter::Content() const {
    const RectTransform::Companions& beside = GetRect().Beside();
    // An enabled layout goes before the graphic, so a panel with a background is sized by its
    // children.
    if (Layout* layout = IfEnabled(beside.Layout)) return layout;
    return beside.Graphic.Get();
}

void Layout::SetPadding(const Insets& value) {
    padding = value;
    GetRect().InvalidateLayout();
}

void Layout::SetSpacing(float value) {
    spacing = value;
    GetRect().InvalidateLayout();
}

void Layout::SetAlign(Alignment value) {
    align = value;
    GetRect().InvalidateLayout();
}

std::vector<Layout::Slot>& Layout::GatherSlots() {
    const std::vector<Ref<RectTransform>>& children = GetRect().Children();
    slots.clear();
    for (const Ref<RectTransform>& child : children) {
        const RectTransform::Companions& beside = child->Beside();
        const LayoutItem* item = IfEnabled(beside.Item);
        if (item && item->Ignore) continue;
        const SizeFitter* fitter = IfEnabled(beside.Fitter);
        const Vec2 size = fitter ? fitter->Fit(child->extraSize) : child->extraSize;
        slots.push_back({child.Get(), item ? item->Sized(size) : size, item ? item->Flex : 0});
    }
    return slots;
}

float Layout::HeightAtWidth(const Slot& slot) {
    const RectTransform::Companions& beside = slot.Child->Beside();
    const SizeFitter* fitter = IfEnabled(beside.Fitter);
    const Vec2 size = fitter ? fitter->Fit(slot.Size) : slot.Size;
    const LayoutItem* item = IfEnabled(beside.Item);
    return item ? item->Sized(size).y : size.y;
}

void Layout::Put(const Slot& slot, Vec2 corner) {
    RectTransform& child = *slot.Child;
    child.parent = GetRect();
    child.pivot = child.Pivot();
    child.anchoring = Anchoring::At(Alignment::TopLeft);
    child.margin = {};
    child.extraSize = slot.Size;
    // The position is that of the pivot, counted from the anchors: a corner at 10, a width of 100
    // and a pivot of 0.5 put it at 60 before the anchor box is taken off.
    child.position = corner + slot.Size * child.Pivot() - child.AnchorBox().Min;
    // The layout has the last word, also over a move made through the transform.
    child.placedAt = child.GetTransform().LocalPosition();
    child.Place();
}

void LinearLayout::Describe(Fields& fields) {
    Layout::Describe(fields);
    fields("Stretch", stretch);
}

float LinearLayout::PreferredWidth() {
    return Span(GatherSlots(), 0) + Padding().Total().x;
}

float LinearLayout::PreferredHeight(float width) {
    std::vector<Slot>& line = GatherSlots();
    // Widths are shared out as in `Measure`, so the height asked for is the one these widths need.
    Distribute(line, 0, width - Padding().Total().x);
    for (Slot& slot : line) slot.Size.y = HeightAtWidth(slot);
    return Span(line, 1) + Padding().Total().y;
}

void LinearLayout::Arrange(const Rect& rect) {
    const Rect room = Padding().Shrink(rect);
    const std::vector<Slot>& line = Measure(room.Size());
    const Rect block = Aligned({Span(line, 0), Span(line, 1)}, room, Align());
    float passed = 0;
    for (const Slot& slot : line) {
        Vec2 corner = Aligned(slot.Size, room, Align()).Min;
        // Units run upwards, so a column starts at the top of the block: from 100, slots 30 and 20
        // high with a spacing of 10 get their corners at 70 and 40.
        corner[along] = along == 0 ? block.Min.x + passed : block.Max.y - passed - slot.Size.y;
        Put(slot, corner);
        passed += slot.Size[along] + Spacing();
    }
}

std::vector<Layout::Slot>& LinearLayout::Measure(Vec2 room) {
    // Widths come first, because the height of a text depends on its width.
    std::vector<Slot>& line = GatherSlots();
    Distribute(line, 0, room.x);
    for (Slot& slot : line) slot.Size.y = HeightAtWidth(slot);
    Distribute(line, 1, room.y);
    return line;
}

void LinearLayout::Distribute(std::vector<Slot>& line, int axis, float room) const {
    float shares = 0;
    for (Slot& slot : line) {
        if (axis == across && stretch) slot.Size[axis] = room;
        if (axis == along && slot.Flex > 0) {
            // Emptied first, so that `Span` counts just the fixed slots and the spacing. A room of
            // 300 with 80 fixed and two gaps of 10 leaves 200, which flexes of 1 and 3 split into
            // 50 and 150.
            slot.Size[axis] = 0;
            shares += slot.Flex;
        }
    }
    const float left = std::max(room - Span(line, axis), 0.f);
    for (Slot& slot : line) {
        if (axis == along && slot.Flex > 0) slot.Size[axis] = left * slot.Flex / shares;
    }
}

float LinearLayout::Span(const std::vector<Slot>& line, int axis) const {
    float span = 0;
    for (const Slot& slot : line) span = axis == along ? span + slot.Size[axis] : std::max(span, slot.Size[axis]);
    // For an empty line `size() - 1` would wrap round to a huge number.
    return axis == along && !line.empty() ? span + Spacing() * static_cast<float>(line.size() - 1) : span;
}

void GridLayout::Describe(Fields& fields) {
    Layout::Describe(fields);
    fields("CellSize", cellSize)("Columns", columns);
}

void GridLayout::Arrange(const Rect& rect) {
    // `BlockSize` gathers the slots too, so it is done before the loop holds them.
    const Rect block = Aligned(BlockSize(), Padding().Shrink(rect), Align());
    int index = 0;
    for (Slot& slot : GatherSlots()) {
        const Vec2 passed = Vec2(Int2(index % Columns(), index / Columns())) * (cellSize + Spacing());
        slot.Size = cellSize;
        Put(slot, {block.Min.x + passed.x, block.Max.y - passed.y - cellSize.y});
        ++index;
    }
}

Vec2 GridLayout::BlockSize() {
    const int count = static_cast<int>(GatherSlots().size());
    if (count == 0) return Vec2(0);
    // Rows round up: 7 children in 3 columns take (7 + 2) / 3 = 3 rows.
    const Int2 cells{std::min(count, Columns()), (count + Columns() - 1) / Columns()};
    return Vec2(cells) * (cellSize + Spacing()) - Spacing();
}

}  // namespace Platform::UI
