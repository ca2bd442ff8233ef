#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "foundation/common.h"
#include "platform/base/curve.h"

/// Moves the main camera between viewpoints that the scene names, at once or along a curve.
namespace Tallowick::Util::SimpleCC {

/// Marks a viewpoint with the field of view that the camera takes there.
class CameraInfo : public Component {
public:
    void Describe(Fields& fields) override { fields("_fieldOfView", _fieldOfView); }
    float FieldOfView() const { return _fieldOfView; }

private:
    float _fieldOfView = 60;  ///< Degrees from the bottom of the view to its top.
};

/// A named viewpoint: the marker object, and its field of view if it has one.
struct CameraData {
    std::string Key;
    Ref<Platform::Transform> Transform;
    Ref<CameraInfo> InfoCollector;  ///< Its object is the viewpoint in place of `Transform`; empty keeps the view.

    void Describe(Fields& fields) { fields("Key", Key)("Transform", Transform)("InfoCollector", InfoCollector); }
};

/// A named way of moving: progress from 0 to 1 over the fraction of the move's time.
struct CurveData {
    std::string Key;
    std::optional<Platform::Curve> Curve;

    void Describe(Fields& fields) { fields("Key", Key)("Curve", Curve); }
};

/// Puts the scene's main camera on named viewpoints; one move runs at a time, and each new one replaces it.
class CameraController : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

    /// Empty when the key is not listed.
    const CameraData* GetCameraInfo(const std::string& key) const;
    const CurveData* GetCurve(const std::string& type) const;

    void CameraMoveToImmediate(const std::string& cameraKey);
    /// Over `duration` seconds of game time; an unknown curve places the camera at once.
    void CameraMoveTo(const std::string& cameraKey, const std::string& curveType, float duration);

private:
    Routine Co_CameraMoveTo(Ref<Platform::Transform> targetTf, float destFieldOfView, Platform::Curve curve,
                            float duration);

    std::vector<CameraData> _cameraInfos;
    std::vector<CurveData> _curveInfos;
    RoutineHandle _coMoveTo;  ///< The move under way.
    // By key, made once from the lists; a later entry of the same key wins.
    std::optional<std::map<std::string, CameraData>> _cameraInfoSet;
    std::optional<std::map<std::string, CurveData>> _curveInfoSet;
};

}  // namespace Tallowick::Util::SimpleCC
