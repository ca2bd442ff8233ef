/*
 * Makes a horizontal scroll view come to rest on an item. Init measures the item, padding and
 * spacing, and ResetItemNormals turns them into one normalized scroll position per item, so Init
 * must run first and the positions must be rebuilt when the content changes. A slow release, or a
 * coasting view that has slowed down, starts Snap, which glides to the nearest position. GoItemPos
 * goes to a chosen item instead, either at once or through MoveTo.
 */
#include "uikit/widgets/snap_scroll_view.h"

namespace Tallowick::UI {
namespace {

const RegisterComponent<SnapScrollView> kSnapScrollView;

constexpr float kMoveSeconds = 0.25f;
/// Closer than this to an item's position it counts as resting there.
constexpr float kAtRest = 1e-4f;
/// Units by which a layout may fall short of whole numbers.
constexpr float kSlack = 0.5f;

}  // namespace

void SnapScrollView::Describe(Fields& fields) {
    ScrollView::Describe(fields);
    fields("HLG_Contents", HLG_Contents)("RTF_Item", RTF_Item)("_curve", _curve);
    fields("_snapLimitVelocity", _snapLimitVelocity)("_snapLimitDuration", _snapLimitDuration);
    fields("_snapThreshold", _snapThreshold)("DragLock", DragLock);
}

void SnapScrollView::Init() {
    if (IsInited) return;
    IsInited = true;
    _itemWidth = RTF_Item ? RTF_Item->Size().x : 0;
    // The margin that centres one item: a viewport of 500 and an item of 300 leave 100 on each
    // side.
    _padding = (Viewport().Size().x - _itemWidth) * 0.5f;
    _spacing = HLG_Contents ? HLG_Contents->Spacing() : 0;
    Scrolled.Subscribe(this, [this](Vec2) { OnPositionChanged(); });
}

void SnapScrollView::ResetItemNormals() {
    Content->UpdateLayout();
    const float content = Content->Size().x, viewport = Viewport().Size().x;
    const float step = _itemWidth + _spacing;
    _itemNormlas.clear();
    if (step <= 0) return Log::Warning("{}: its items have no width to snap to", Object().Path());
    // Three items of 300 with a spacing of 20 and a padding of 100 make a content of 1140. In a
    // viewport of 500 the travel is 640, so offsets 0, 320 and 640 become 0, 0.5 and 1.
    const float travel = content - viewport;
    // An item counts only while the whole of it is within the content's padding, lest a place past the end count.
    for (float offset = 0; offset + _itemWidth <= content - _padding + kSlack; offset += step) {
        // Content no wider than the viewport cannot scroll, so its items get 0 and nothing is
        // divided by zero.
        _itemNormlas.push_back(travel > 0 ? offset / travel : 0);
    }
}

void SnapScrollView::OnDragBegin(const Platform::UI::Pointer& pointer) {
    if (DragLock) return;
    OnBeginScrollEvent.Raise();
    _isOnDrag = true;
    // Both routines set the position every frame and would pull against the finger.
    _coSnap.Stop();
    coMove.Stop();
    ScrollView::OnDragBegin(pointer);
}

void SnapScrollView::OnDrag(const Platform::UI::Pointer& pointer) {
    if (!DragLock) ScrollView::OnDrag(pointer);
}

void SnapScrollView::OnDragEnd(const Platform::UI::Pointer& pointer) {
    if (DragLock) return;
    _isOnDrag = false;
    ScrollView::OnDragEnd(pointer);
    // A faster release coasts on, and OnPositionChanged snaps it once the speed falls to
    // _snapLimitVelocity.
    if (-_snapThreshold <= Velocity.x && Velocity.x < _snapThreshold) StartSnap();
}

void SnapScrollView::OnPositionChanged() {
    // A snap, a move or a drag is already placing the content, and starting another snap would
    // fight it. With no positions there is nothing for NearestItem to index.
    if (_coSnap || coMove || _isOnDrag || _itemNormlas.empty()) return;
    const float position = NormalizedPosition().x;
    if (std::abs(position - _itemNormlas[NearestItem(position)]) < kAtRest) return;
    if (std::abs(Velocity.x) <= _snapLimitVelocity) StartSnap();
}

int SnapScrollView::NearestItem(float position) const {
    int nearest = 0;
    for (int i = 1; i < TotalItemCount(); ++i) {
        // The strict comparison gives a tie to the lower index: 0.25 between 0 and 0.5 picks the
        // first item.
        if (std::abs(_itemNormlas[i] - position) < std::abs(_itemNormlas[nearest] - position)) nearest = i;
    }
    return nearest;
}

void SnapScrollView::GoItemPos(int itemIndex, bool immediate) {
    if (itemIndex < 0 || itemIndex >= TotalItemCount()) return;
    if (!immediate) {
        coMove.Stop();
        coMove = StartRoutine(MoveTo(itemIndex));
        return;
    }
    // Raised for the length of the jump, so that OnPositionChanged does not answer it with a snap.
    _isOnDrag = true;
    SetNormalizedPosition({_itemNormlas[itemIndex], 0});
    _isOnDrag = false;
    SetItemIndex(itemIndex);
}

void SnapScrollView::SetItemIndex(int index) {
    if (index == ItemIndex) return;
    ItemIndex = index;
    OnChangeItemIndexEvent.Raise(index);
}

Routine SnapScrollView::Snap() {
    if (_itemNormlas.empty()) co_return;
    const float start = NormalizedPosition().x;
    const int target = NearestItem(start);
    // Listeners hear of the new index as the glide starts, whereas MoveTo announces it on arrival.
    SetItemIndex(target);
    co_await Glide(start, _itemNormlas[target], _snapLimitDuration);
    // Cleared before the event, so OnPositionChanged is no longer held back by this snap when the
    // listeners run.
    _coSnap = {};
    OnEndedScrollEvent.Raise();
}

Routine SnapScrollView::MoveTo(int itemIndex) {
    // An index below 0 starts from the first item, and one past the end, as after the list has
    // shrunk, from the current position.
    const float from = ItemIndex < TotalItemCount() ? _itemNormlas[std::max(ItemIndex, 0)] : NormalizedPosition().x;
    co_await Glide(from, _itemNormlas[itemIndex], kMoveSeconds);
    SetItemIndex(itemIndex);
}

Routine SnapScrollView::Glide(float from, float to, float seconds) {
    for (float elapsed = 0; elapsed < seconds; elapsed += Time::Delta()) {
        SetNormalizedPosition({from + _curve.Evaluate(elapsed / seconds) * (to - from), 0});
        co_await NextFrame();
    }
    // The last frame rarely falls exactly on the end, so the target is set outright. A duration of
    // 0 skips the loop, and its division, and lands here at once.
    SetNormalizedPosition({to, 0});
}

}  // namespace Tallowick::UI
