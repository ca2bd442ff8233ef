#pragma once

#include <vector>

#include "platform/base/fields.h"

namespace Platform {

struct CurveKey {
    float Time = 0;
    float Value = 0;
    float InTangent = 0;  ///< Slopes, in value per time, of the curve as it arrives and as it leaves.
    float OutTangent = 0;
};

/// A smooth function of time through keys, with a cubic Hermite piece between each two. Outside them it is level.
class Curve {
public:
    Curve() = default;
    explicit Curve(const std::vector<CurveKey>& keys);
    static Curve Linear(float startTime, float startValue, float endTime, float endValue);

    /// False, and nothing changes, when there is a key at that time already.
    bool AddKey(const CurveKey& key);
    /// In order of time.
    const std::vector<CurveKey>& Keys() const { return keys; }

    /// 0 without keys.
    float Evaluate(float time) const;

private:
    std::vector<CurveKey> keys;
};

/// A curve is a list of keys, each [time, value] or [time, value, in tangent, out tangent].
template <>
struct Codec<Curve> {
    static void Read(const Json& json, Curve& curve, const ReadContext&);
    static Json Write(const Curve& curve);
};

}  // namespace Platform
