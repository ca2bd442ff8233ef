/*
 * Scales an object each frame by a curve's factor, times the scale the object had in OnStart.
 * OnUpdate never rewrites that first scale, so the factors do not pile up from frame to frame. The
 * version with an interval alternates between scaling and resting through _state.
 */
#include "uikit/effects/simple_scalers.h"

namespace Tallowick::UI {
namespace {

const RegisterComponent<UISimpleScaler> kUISimpleScaler;
const RegisterComponent<UISimpleScalerWithInterval> kUISimpleScalerWithInterval;

}  // namespace

void UISimpleScaler::Describe(Fields& fields) {
    fields("_scaleCurve", _scaleCurve)("_minScale", _minScale)("_maxScale", _maxScale);
    fields("_scalingDuration", _scalingDuration);
}

void UISimpleScaler::OnStart() {
    _curScale = _minScale;
    _scaleDist = _maxScale - _minScale;
    _timer = 0;
    _orgScale = GetTransform().LocalScale();
}

void UISimpleScaler::OnUpdate() {
    // With _minScale 1, _maxScale 1.2 and a curve value of 0.5, the factor is 0.5 * 0.2 + 1 = 1.1.
    _curScale = _scaleCurve.Evaluate(_timer / _scalingDuration) * _scaleDist + _minScale;
    GetTransform().SetLocalScale(_orgScale * _curScale);
    _timer += Time::Delta();
    // Keeps the overshoot so that the rhythm does not drift: at a duration of 1, a timer of 1.02
    // goes on from 0.02.
    if (_timer > _scalingDuration) _timer -= _scalingDuration;
}

void UISimpleScalerWithInterval::Describe(Fields& fields) {
    fields("_scaleCurve", _scaleCurve)("_scalingDuration", _scalingDuration);
    fields("_intervalMin", _intervalMin)("_intervalMax", _intervalMax);
}

float UISimpleScalerWithInterval::DrawInterval() const {
    return _intervalMin > 0 && _intervalMax > 0 ? Random::Range(_intervalMin, _intervalMax) : 0;
}

void UISimpleScalerWithInterval::OnStart() {
    _scaleTimer = 0;
    _interval = DrawInterval();
    _intervalTimer = 0;
    _orgScale = GetTransform().LocalScale();
    _state = EState::Scaling;
}

void UISimpleScalerWithInterval::OnUpdate() {
    if (_state == EState::Interval) {
        _intervalTimer += Time::Delta();
        // During a rest the scale stays where the last pulse left it.
        if (_intervalTimer < _interval) return;
        _intervalTimer = 0;
        _interval = DrawInterval();
        _state = EState::Scaling;
        return;
    }
    _curScale = _scaleCurve.Evaluate(_scaleTimer / _scalingDuration);
    GetTransform().SetLocalScale(_orgScale * _curScale);
    _scaleTimer += Time::Delta();
    if (_scaleTimer < _scalingDuration) return;
    _scaleTimer -= _scalingDuration;
    // Without a rest the next pulse goes on from the leftover time.
    if (_interval > 0) _state = EState::Interval;
}

}  // namespace Tallowick::UI
