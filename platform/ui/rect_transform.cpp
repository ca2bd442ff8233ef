/*
 * Keeps interface rectangles current on demand. `Resolve` refreshes the parents from the root down
 * and then this one: its children and companions are surveyed, its rectangle is placed in the
 * parent's, and a flagged fitter and layout run. `Settle` goes the other way, down the paths
 * flagged with `needsSettling`, and raises `Resized` once the children are done. Changes of shape
 * flag the path upwards and then settle at once from here.
 */
#include "platform/ui/rect_transform.h"

#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/control.h"
#include "platform/ui/graphic.h"
#include "platform/ui/layout.h"
#include "platform/ui/mask.h"

namespace Platform::UI {
namespace {

const RegisterComponent<RectTransform> kRectTransform;

}  // namespace

RectTransform& RectTransform::Of(SceneObject& object) {
    if (const Ref<RectTransform> found = object.GetComponent<RectTransform>()) return *found;
    // The callback has to run before `OnEnable`, which reads `wasGiven`.
    return *object.AddComponent<RectTransform>([](RectTransform& added) {
        added.anchoring = Anchoring::Fill();
        added.wasGiven = true;
    });
}

void RectTransform::Describe(Fields& fields) {
    fields("Anchor", anchoring)("Pivot", pivot)("Margin", margin)("Position", position)("Size", extraSize);
}

void RectTransform::OnEnable() {
    // Rectangles are given out in the middle of laying out, which must not start over from there.
    if (!wasGiven) Resolve();
}

void RectTransform::SetAnchors(const Rect& area) {
    // Takes in any move made through the transform while the old anchors still hold; measured from
    // the new ones it would give a different anchored position.
    Resolve();
    // An unset pivot follows the middle of the anchors, so it is pinned first. Going from the
    // whole parent to its left half would otherwise shift it from 0.5 to 0.25.
    pivot = Pivot();
    anchoring.Area = area;
    Reshaped();
}

void RectTransform::SetPivot(Vec2 fractions) {
    Resolve();
    pivot = fractions;
    Reshaped();
}

Vec2 RectTransform::AnchorPoint() {
    Resolve();
    return PointIn(AnchorBox(), Pivot());
}

Vec2 RectTransform::AnchoredPosition() {
    Resolve();
    return position;
}

void RectTransform::SetAnchoredPosition(Vec2 value) {
    Resolve();
    position = value;
    // `Resolve` has to come first: `Place` would take a move it has not yet seen as newer and
    // overwrite the value set here.
    Place();
}

void RectTransform::SetSize(Vec2 value) {
    // `Size()` also resolves, which `Resize` relies on when it reads the parent's rectangle.
    if (Size() == value) return;
    Resize(value);
    Reshaped();
}

void RectTransform::SetSizeDelta(Vec2 value) {
    Resolve();
    if (extraSize == value) return;
    extraSize = value;
    Reshaped();
}

void RectTransform::Cover(const Rect& area) {
    Resolve();
    pivot = Pivot();
    anchoring.Area = area;
    margin = {};
    position = extraSize = Vec2(0);
    Reshaped();
}

const Rect& RectTransform::LocalRect() {
    Resolve();
    return rect;
}

std::array<Vec3, 4> RectTransform::WorldCorners() {
    Resolve();
    const Mat4& matrix = GetTransform().Matrix();
    const Vec3 corner = matrix * Vec4(rect.Min, 0, 1);
    // The first two matrix columns are the local axes in world space, scale included, so one
    // transformed corner is enough.
    const Vec3 across = matrix[0] * rect.Size().x;
    const Vec3 up = matrix[1] * rect.Size().y;
    return {corner, corner + up, corner + up + across, corner + across};
}

Rect RectTransform::WorldRect() {
    const std::array<Vec3, 4> corners = WorldCorners();
    Rect around{corners[0], corners[0]};
    for (const Vec3& corner : corners) around = around.Including(corner);
    return around;
}

Vec2 RectTransform::ToLocal(Vec2 screenPoint) {
    Resolve();
    return GetTransform().InverseTransformPoint(Vec3(screenPoint, Position().z));
}

bool RectTransform::Contains(Vec2 screenPoint) {
    const Vec2 local = ToLocal(screenPoint);
    const Vec3 scale = GetTransform().WorldScale();
    // Scaled to zero on either axis it contains nothing, whatever the local point came out as.
    return scale.x * scale.y != 0 && rect.Contains(local);
}

Ref<RectTransform> RectTransform::Parent() {
    SceneObject* above = Object().Parent().Get();
    if (parent && &parent->Object() == above) return parent;
    parent = above ? above->GetComponent<RectTransform>() : nullptr;
    // Under a canvas a plain object in between is given a rectangle, so that the chain of parents
    // has no gap.
    if (above && !parent && above->GetComponentInParent<Canvas>()) parent = Of(*above);
    return parent;
}

const std::vector<Ref<RectTransform>>& RectTransform::Children() {
    Survey();
    return children;
}

const RectTransform::Companions& RectTransform::Beside() {
    Survey();
    return companions;
}

void RectTransform::InvalidateLayout() {
    for (RectTransform* next = this; next; next = next->Parent().Get()) next->needsLayout = next->needsSettling = true;
}

void RectTransform::UpdateLayout() {
    if (Parent()) parent->Resolve();
    Settle();
}

void RectTransform::Resolve() {
    // Parents go first, because `Place` reads their rectangle and their layout may resize this
    // one.
    if (Parent()) parent->Resolve();
    Refresh();
}

void RectTransform::Refresh() {
    Survey();
    Place();
    if (!needsLayout) return;
    if (const SizeFitter* fitter = IfEnabled(companions.Fitter)) {
        Resize(fitter->Fit(rect.Size()));
        Place();
    }
    // Cleared before arranging, because queries on the children resolve back up to here and would
    // arrange again without end. It comes after both calls of `Place`, which may set the flag.
    needsLayout = false;
    if (Layout* layout = IfEnabled(companions.Layout)) layout->Arrange(rect);
}

void RectTransform::Place() {
    const Rect before = rect;
    Transform& own = GetTransform();
    if (Canvas* canvas = companions.Canvas.Get(); canvas && canvas->Mode == CanvasMode::Overlay && canvas->IsRoot()) {
        rect = canvas->CoverScreen();
    } else {
        const Rect box = AnchorBox();
        // With a box from -100 to 100, an extra size of -20 and a pivot of 0.5, the size is 180,
        // the origin 0 and the rectangle runs from -90 to 90.
        const Vec2 size = box.Size() + extraSize;
        const Vec2 origin = PointIn(box, Pivot());
        const Vec3 local = own.LocalPosition();
        // Somebody else moved the transform: with the origin at 0, a local position of 30 where 10
        // was written makes the anchored position 30.
        if (Vec2(local) != placedAt) position = Vec2(local) - origin;
        placedAt = origin + position;
        own.SetLocalPosition(Vec3(placedAt, local.z));
        rect = {-size * Pivot(), size - size * Pivot()};
    }
    // A mere move stops here, since the children are placed in this object's own space.
    if (rect == before) return;
    needsLayout = true;
    // Parents are to settle but not to lay out again, as their layout may be what caused the
    // change.
    for (RectTransform* next = this; next; next = next->parent.Get()) next->needsSettling = true;
}

void RectTransform::Settle() {
    Refresh();
    if (!std::exchange(needsSettling, false)) return;
    // By index, because a listener further down may change the hierarchy.
    for (std::size_t i = 0; i < Children().size(); ++i) {
        RectTransform& child = *children[i];
        child.parent = this;
        child.Settle();
    }
    // Empty before the first time, so the event is raised then too. The children have settled by
    // now.
    if (std::exchange(announcedSize, rect.Size()) != rect.Size()) Resized.Raise();
}

void RectTransform::Survey() {
    SceneObject& owner = Object();
    if (surveyedVersion == owner.StructureVersion()) return;

    children.clear();
    for (const Ref<SceneObject>& child : owner.Children()) {
        if (child->IsActive() && !child->IsDestroyed()) children.emplace_back(Of(*child));
    }
    surveyedVersion = owner.StructureVersion();
    // The path up is flagged too: the layout phase walks only flagged paths, and this may have settled since.
    InvalidateLayout();

    const Ref<Component> newest = owner.Components().back().get();
    // A change of the children alone ends here and spares the lookups.
    if (std::exchange(newestComponent, newest) == newest) return;
    companions = {GetComponent<Canvas>(),     GetComponent<CanvasGroup>(), GetComponent<Control>(),
                  GetComponent<Graphic>(),    GetComponent<Layout>(),      GetComponent<LayoutItem>(),
                  GetComponent<SizeFitter>(), GetComponent<Mask>(),        GetComponent<RectMask>()};
}

void RectTransform::Reshaped() {
    InvalidateLayout();
    UpdateLayout();
}

void RectTransform::Resize(Vec2 value) {
    // For a box 200 wide and a wanted width of 150 this stores -50. The parent must be up to date.
    extraSize = value - AnchorBox().Size();
}

Rect RectTransform::AnchorBox() const {
    if (!parent) return {};
    // The margin comes off first: a parent 200 wide with 10 off each side and anchors from 0.5 to
    // 1 gives a box 90 wide.
    const Rect room = margin.Shrink(parent->rect);
    return {PointIn(room, anchoring.Area.Min), PointIn(room, anchoring.Area.Max)};
}

}  // namespace Platform::UI
