/*
 * Blends points along a curve, and finds how far a value lies between two ends.
 */
#include "foundation/numbers/math_util.h"

namespace Tallowick::MathUtil {

Vec3 Calc_Bezier(const Vec3& start, const Vec3& middle, const Vec3& end, float factor) {
    const float rest = 1 - factor;
    return start * (rest * rest) + middle * (2 * rest * factor) + end * (factor * factor);
}

float Calc_Percent_Between_A_and_B(float a, float b, float factor) {
    const float tolerance =
        std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 8 * std::numeric_limits<float>::denorm_min());
    // Keeps nearly equal ends out of the division. Ends in falling order work: from 10 to 0, 2.5
    // gives 0.75.
    if (std::abs(b - a) < tolerance) return factor < a ? 0.0f : 1.0f;
    return Clamp((factor - a) / (b - a), 0.0f, 1.0f);
}

}  // namespace Tallowick::MathUtil
