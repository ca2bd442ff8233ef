/*
 * Holds three independent components: one sets its scale once at the start, and the other two add
 * speed times frame time to a value they keep and write it to the transform or the image. Since
 * they use Time::Delta(), their pace does not depend on the frame rate.
 */
#include "uikit/widgets/simple_motions.h"

namespace Tallowick::UI {
namespace {

const RegisterComponent<UISimpleRectMatchScaler> kUISimpleRectMatchScaler;
const RegisterComponent<UISimpleRotation> kUISimpleRotation;
const RegisterComponent<Util::FlowingRawImage> kFlowingRawImage;

}  // namespace

void UISimpleRectMatchScaler::OnStart() {
    const auto fail = [&](std::string_view why) {
        Log::Error("[UISimpleRectMatchScaler.Start] {} name: {}", why, Name());
    };
    const Ref<SceneObject> parent = Object().Parent();
    if (!parent) return fail("부모를 찾을 수 없습니다.");
    if (!parent->GetComponent<Platform::UI::RectTransform>()) return fail("부모가 Rect 을 가지고 있지 않습니다.");
    const Ref<Platform::UI::RectTransform> own = GetComponent<Platform::UI::RectTransform>();
    if (!own) return fail("이 오브젝트가 Rect 을 가지고 있지 않습니다.");

    const Vec2 room = parent->GetComponent<Platform::UI::RectTransform>()->Size(), size = own->Size();
    // Expand goes by the larger overhang in units, and by width on a tie. An element of 200 by 100
    // in a parent of 100 by 80 overhangs by 100 and 20, so its scale is 100 / 200 = 0.5.
    const bool byHeight =
        _matchMode == EMatchMode::Height || (_matchMode == EMatchMode::Expand && size.x - room.x < size.y - room.y);
    GetTransform().SetLocalScale(Vec3(byHeight ? room.y / size.y : room.x / size.x));
}

void UISimpleRotation::OnUpdate() {
    _rot += Time::Delta() * _rotationSpeed;
    // One full turn is added or taken off, which keeps the range as long as a single step is under
    // 360: 358 plus 5 gives 363, then 3.
    if (_rot < 0) {
        _rot += 360;
    } else if (_rot > 360) {
        _rot -= 360;
    }
    GetTransform().SetLocalRotation(FromEuler({0, 0, _rot}));
}

namespace Util {

void FlowingRawImage::Describe(Fields& fields) {
    fields("_rawImage", _rawImage)("_flowingSpeed_X", _flowingSpeed_X)("_flowingSpeed_Y", _flowingSpeed_Y);
}

void FlowingRawImage::OnStart() {
    // Starting from the image's own rectangle keeps the tiling and offset set on it.
    if (_rawImage) _uvRect = _rawImage->UvRect();
}

void FlowingRawImage::OnUpdate() {
    if (!_rawImage) return;
    const Vec2 step = Vec2(_flowingSpeed_X, _flowingSpeed_Y) * Time::Delta();
    // Both corners move by the same step, so the texture slides without stretching.
    _uvRect = {_uvRect.Min + step, _uvRect.Max + step};
    _rawImage->SetUvRect(_uvRect);
}

}  // namespace Util

}  // namespace Tallowick::UI
