#pragma once

#include "game/core/common.h"
#include "platform/animation/camera_rig.h"

namespace Tarnmoor {

/// Takes the view off the player for a moment, to show something else.
class CameraManager : public SingletonBase<CameraManager> {
public:
    bool WaitForCameraMoving = false;  ///< Holds a show back, while a popup celebrates something.

    void Describe(Fields& fields) override { fields("mainCamera", mainCamera)("targetCamera", targetCamera); }
    void OnCreate() override { targetCamera->SetActive(false); }

    /// Looks at the target for `duration` seconds, from `distance` metres and `angle` degrees above the horizon.
    void ShowTarget(Ref<Transform> targetTransform, float duration, float distance, float angle);
    void ShowTargetDelayed(float delay, Ref<Transform> targetTransform, float duration, float distance, float angle);
    /// Eases the main camera to another distance from the player.
    void AdjustDistance(float distance);
    bool IsTargetCameraActiveAndPassedLessThan1Second() const;

private:
    Routine Show(Ref<Transform> targetTransform, float duration, float distance, float angle);
    Routine EaseDistance(float distance);

    Ref<VirtualCamera> mainCamera;  ///< Its priority lies between the target camera's two.
    Ref<VirtualCamera> targetCamera;
    double targetCameraActivationTime = 0;  ///< Seconds since the scene was loaded.
    RoutineHandle delayedShow, show, distanceEasing;
};

}  // namespace Tarnmoor
