/*
 * Looks up viewpoints and curves by key and puts the main camera there, either at once or through
 * a routine that advances once a frame. The authored lists are copied into maps on creation, and
 * the lookups find nothing before that. A timed move checks its viewpoint first, then its curve,
 * and falls back to the immediate move when the curve is missing. Both ways share one routine
 * handle, which is stopped before a new placement so that two moves never write to the camera in
 * turn.
 */
#include "foundation/camera/camera_controller.h"

#include "platform/render/camera.h"

namespace Tallowick::Util::SimpleCC {
namespace {

const RegisterComponent<CameraInfo> kCameraInfo;
const RegisterComponent<CameraController> kCameraController;

template <class Data>
std::map<std::string, Data> ByKey(const std::vector<Data>& list) {
    std::map<std::string, Data> set;
    for (const Data& entry : list) set[entry.Key] = entry;
    return set;
}

// The pointer leads into the map itself. It stays good after the call because the maps are filled
// once and not changed afterwards.
template <class Data>
const Data* Lookup(const std::optional<std::map<std::string, Data>>& set, const std::string& key) {
    if (!set) return nullptr;
    const auto found = set->find(key);
    return found == set->end() ? nullptr : &found->second;
}

}  // namespace

void CameraController::Describe(Fields& fields) {
    fields("_cameraInfos", _cameraInfos)("_curveInfos", _curveInfos);
}

void CameraController::OnCreate() {
    // Entries are copied, so a change to the lists after this point does not reach the lookups. A
    // set that exists already is kept.
    if (!_cameraInfoSet) _cameraInfoSet = ByKey(_cameraInfos);
    if (!_curveInfoSet) _curveInfoSet = ByKey(_curveInfos);
}

const CameraData* CameraController::GetCameraInfo(const std::string& key) const {
    return Lookup(_cameraInfoSet, key);
}

const CurveData* CameraController::GetCurve(const std::string& type) const {
    return Lookup(_curveInfoSet, type);
}

void CameraController::CameraMoveToImmediate(const std::string& cameraKey) {
    const CameraData* info = GetCameraInfo(cameraKey);
    if (!info) {
        return Log::Error(
            "[SimpleCameraController.CameraMoveToImmediate] 해당 키 의 카메라 정보를 찾을 수 없습니다. key: {}",
            cameraKey);
    }
    // A move still under way would write its own position over this one on its next frame.
    _coMoveTo.Stop();
    _coMoveTo = {};
    const Ref<Platform::Transform> target = info->InfoCollector ? info->InfoCollector->GetTransform() : info->Transform;
    Camera& camera = *Camera::Main();
    camera.GetTransform().SetPositionAndRotation(target->Position(), target->Rotation());
    if (info->InfoCollector) camera.FieldOfView = info->InfoCollector->FieldOfView();
}

void CameraController::CameraMoveTo(const std::string& cameraKey, const std::string& curveType, float duration) {
    const CameraData* info = GetCameraInfo(cameraKey);
    if (!info) {
        return Log::Error("[SimpleCameraController.CameraMoveTo] 해당 키 의 카메라 정보를 찾을 수 없습니다. key: {}",
                          cameraKey);
    }
    Ref<Platform::Transform> target = info->Transform;
    // Without a collector the destination equals the present field of view, so the view keeps its
    // width, even one that an interrupted move had only half reached.
    float fieldOfView = Camera::Main()->FieldOfView;
    if (info->InfoCollector) {
        target = info->InfoCollector->GetTransform();
        fieldOfView = info->InfoCollector->FieldOfView();
    }
    // This return, like the one for an unknown key, comes before the stop below, so a failed
    // request leaves the current move running.
    if (!target) {
        return Log::Error(
            "[SimpleCameraController.CameraMoveTo] 해당 키 의 Transform 정보를 찾을 수 없습니다. camera: {}",
            cameraKey);
    }
    const CurveData* curve = GetCurve(curveType);
    if (!curve || !curve->Curve) {
        Log::Error(
            "[SimpleCameraController.CameraMoveTo] 해당 키 의 커브 정보를 찾을 수 없습니다. 카메라를 즉시 "
            "이동시킵니다. "
            "curve: {}",
            curveType);
        return CameraMoveToImmediate(cameraKey);
    }
    _coMoveTo.Stop();
    // The routine takes its arguments by value and so keeps its own copy of the curve and its own
    // reference to the target across frames.
    _coMoveTo = StartRoutine(Co_CameraMoveTo(target, fieldOfView, *curve->Curve, duration));
}

Routine CameraController::Co_CameraMoveTo(Ref<Platform::Transform> targetTf, float destFieldOfView,
                                          Platform::Curve curve, float duration) {
    const Ref<Camera> camera = Camera::Main();
    Platform::Transform& node = camera->GetTransform();
    const Vec3 startPosition = node.Position();
    const Quat startRotation = node.Rotation();
    // The viewpoint is read once: one that moves on is not followed.
    const Vec3 targetPosition = targetTf->Position();
    const Quat targetRotation = targetTf->Rotation();
    const float startFieldOfView = camera->FieldOfView;
    const float fieldOfViewChange = destFieldOfView - startFieldOfView;
    float timer = 0;
    // A duration of zero or less skips the loop, which also avoids the division by zero, and the
    // camera goes straight to the final pose.
    while (timer < duration) {
        const float fraction = timer / duration;
        const float progress = curve.Evaluate(fraction);
        // The position's progress is clamped, so a curve that rises above 1 does not carry the
        // camera past the viewpoint. The rotation gets the curve's value as it is.
        node.SetPositionAndRotation(startPosition + (targetPosition - startPosition) * Clamp01(progress),
                                    Lerp(startRotation, targetRotation, progress));
        // The view widens or narrows evenly in time, whatever the curve.
        camera->FieldOfView = startFieldOfView + fraction * fieldOfViewChange;
        co_await NextFrame();
        timer += Time::Delta();
    }
    // The loop ends once the timer reaches the duration, so its last step usually falls short of
    // the end. With a duration of 1 and frames of 0.4, the fractions are 0, 0.4 and 0.8; the exact
    // pose is set here.
    node.SetPositionAndRotation(targetPosition, targetRotation);
    camera->FieldOfView = destFieldOfView;
    _coMoveTo = {};
}

}  // namespace Tallowick::Util::SimpleCC
