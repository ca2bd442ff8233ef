#pragma once

#include "foundation/common.h"
#include "platform/base/curve.h"
#include "platform/ui/layout.h"
#include "platform/ui/scroll_view.h"

namespace Tallowick::UI {

/// A horizontal scroll view that comes to rest with one of its items in the middle. Its owner calls `Init`, and
/// `ResetItemNormals` once the items are laid out.
class SnapScrollView : public Platform::UI::ScrollView {
public:
    Ref<Platform::UI::HorizontalLayout> HLG_Contents;  ///< The row of items; its spacing counts. May be none.
    Ref<Platform::UI::RectTransform> RTF_Item;         ///< An item, as wide as all of them.
    bool IsInited = false;
    int ItemIndex = 0;  ///< The item in the middle, or on its way there.
    bool DragLock = false;
    Event<> OnBeginScrollEvent;
    Event<> OnEndedScrollEvent;  ///< A snap has come to rest.
    Event<int> OnChangeItemIndexEvent;

    SnapScrollView() { Vertical = false, Horizontal = true; }

    void Describe(Fields& fields) override;
    void OnDragBegin(const Platform::UI::Pointer& pointer) override;
    void OnDrag(const Platform::UI::Pointer& pointer) override;
    void OnDragEnd(const Platform::UI::Pointer& pointer) override;

    void Init();
    /// Where each item stands in the middle, for the items that lie wholly inside the content's padding. Content no
    /// wider than the viewport does not scroll, so every item is at 0; a step of no width leaves no items.
    void ResetItemNormals();
    /// Moves to an item over a quarter second, or at once.
    void GoItemPos(int itemIndex, bool immediate);
    void SetItemIndex(int index);
    int TotalItemCount() const { return static_cast<int>(_itemNormlas.size()); }
    /// The normalised positions that centre each item.
    const std::vector<float>& ItemNormals() const { return _itemNormlas; }

private:
    void OnPositionChanged();
    int NearestItem(float position) const;
    void StartSnap() { _coSnap = StartRoutine(Snap()); }
    Routine Snap();
    Routine MoveTo(int itemIndex);
    /// Moves along `_curve` from `from` to `to` over `seconds` of game time.
    Routine Glide(float from, float to, float seconds);

    Curve _curve = Curve::Linear(0, 0, 1, 1);  ///< Eases snaps and moves, over time from 0 to 1.
    float _snapLimitVelocity = 0;              ///< Units a second at or below which a coasting view snaps.
    float _snapLimitDuration = 0;              ///< Seconds of a snap.
    float _snapThreshold = 10;                 ///< Units a second below which a release snaps at once.
    float _itemWidth = 0, _spacing = 0, _padding = 0;
    std::vector<float> _itemNormlas;
    bool _isOnDrag = false;
    RoutineHandle _coSnap;
    RoutineHandle coMove;
};

}  // namespace Tallowick::UI
