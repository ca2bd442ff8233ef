#pragma once

#include "foundation/common.h"
#include "platform/base/curve.h"

// Pulses that draw the eye to an element, as to a button that wants a tap.
namespace Tallowick::UI {

/// Pulses the scale between a least and a greatest factor along a curve, again and again.
class UISimpleScaler : public Component {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnUpdate() override;

    float MinScale() const { return _minScale; }
    /// Taken on the first frame.
    void SetMinScale(float scale) { _minScale = scale; }
    float MaxScale() const { return _maxScale; }
    void SetMaxScale(float scale) { _maxScale = scale; }

private:
    Curve _scaleCurve = Curve::Linear(0, 0, 1, 1);  ///< From 0 at the least to 1 at the greatest.
    float _minScale = 0, _maxScale = 0;
    float _scalingDuration = 1;  ///< Seconds of one pulse.
    float _curScale = 1;
    float _scaleDist = 0;
    float _timer = 0;
    Vec3 _orgScale{1};
};

/// Pulses the scale by a curve of factors, and rests for a random time between pulses.
class UISimpleScalerWithInterval : public Component {
public:
    enum class EState { Scaling = 0, Interval = 1 };

    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnUpdate() override;

private:
    /// A rest from the range when both ends are above 0; none otherwise.
    float DrawInterval() const;

    Curve _scaleCurve = Curve::Linear(0, 1, 1, 1);  ///< The factor over one pulse.
    float _scalingDuration = 1;                     ///< Seconds.
    float _intervalMin = 0, _intervalMax = 0;       ///< Seconds of rest.
    float _curScale = 1;
    float _scaleTimer = 0;
    float _interval = 0;
    float _intervalTimer = 0;
    Vec3 _orgScale{1};
    EState _state = EState::Scaling;
};

}  // namespace Tallowick::UI
