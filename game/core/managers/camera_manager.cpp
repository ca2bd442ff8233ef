/*
 * Shows another target through a second camera: a show waits for its hold to clear, raises the
 * target camera's priority for the given time, then drops it and switches the camera off.
 * Immediate shows, delayed shows and the distance easing each have a handle, so a new request
 * replaces the running one of its kind.
 */
#include "game/core/managers/camera_manager.h"

namespace Tarnmoor {
namespace {

const RegisterComponent<CameraManager> kCameraManager;

constexpr int kShowingPriority = 11;
constexpr float kHeading = 45;
constexpr float kDistanceEasingTime = 0.5f;

}  // namespace

void CameraManager::ShowTarget(Ref<Transform> targetTransform, float duration, float distance, float angle) {
    show.Stop();
    show = StartRoutine(Show(targetTransform, duration, distance, angle));
}

// A newer delay replaces one still pending, but a direct ShowTarget leaves the pending one to fire
// later and replace that show.
void CameraManager::ShowTargetDelayed(float delay, Ref<Transform> targetTransform, float duration, float distance,
                                      float angle) {
    delayedShow.Stop();
    delayedShow = CallLater(delay, [=, this] { ShowTarget(targetTransform, duration, distance, angle); });
}

void CameraManager::AdjustDistance(float distance) {
    distanceEasing.Stop();
    distanceEasing = StartRoutine(EaseDistance(distance));
}

bool CameraManager::IsTargetCameraActiveAndPassedLessThan1Second() const {
    return targetCamera->Object().IsActive() && CurrentScene().TimeSinceLoad() - targetCameraActivationTime < 1;
}

Routine CameraManager::Show(Ref<Transform> targetTransform, float duration, float distance, float angle) {
    co_await Until([&] { return !WaitForCameraMoving; });
    targetCamera->Follow = targetTransform;
    targetCamera->SetActive(true);
    targetCameraActivationTime = CurrentScene().TimeSinceLoad();
    targetCamera->Priority = kShowingPriority;
    targetCamera->Distance = distance;
    targetCamera->GetTransform().SetRotation(FromEuler({angle, kHeading, 0}));

    co_await Seconds(duration);
    targetCamera->Priority = 0;
    targetCamera->SetActive(false);
}

Routine CameraManager::EaseDistance(float distance) {
    const float from = mainCamera->Distance;
    for (float elapsed = 0; elapsed < kDistanceEasingTime;) {
        // Halfway, at 0.25 of 0.5 seconds, smoothstep gives 0.5, so easing from 10 to 20 stands at
        // 15.
        mainCamera->Distance = Lerp(from, distance, glm::smoothstep(0.0f, kDistanceEasingTime, elapsed));
        elapsed += Time::Delta();
        co_await NextFrame();
    }
    // The loop ends short of the curve's end, so the exact distance is set here.
    mainCamera->Distance = distance;
}

}  // namespace Tarnmoor
