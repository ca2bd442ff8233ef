#pragma once

#include <cmath>
#include <concepts>

#include <glm/glm.hpp>

/// Component-wise sums of vectors of two to four components, written once for every size and number type.
/// They are pure, and may run on any thread.
namespace Tallowick::Util::VectorExtensions {

template <glm::length_t N, class T>
using Vector = glm::vec<N, T, glm::defaultp>;

template <glm::length_t N, std::floating_point T>
Vector<N, T> Multiply(const Vector<N, T>& a, const Vector<N, T>& b) {
    return a * b;
}

/// Integers are divided toward zero; a zero component of an integer `b` is outside the contract.
template <glm::length_t N, class T>
Vector<N, T> Divide(const Vector<N, T>& a, const Vector<N, T>& b) {
    return a / b;
}

/// The remainder takes the sign of `a`, as the division toward zero leaves it.
template <glm::length_t N, class T>
Vector<N, T> Remainder(const Vector<N, T>& a, const Vector<N, T>& b) {
    Vector<N, T> result;
    for (glm::length_t i = 0; i < N; ++i) {
        if constexpr (std::floating_point<T>) {
            result[i] = std::fmod(a[i], b[i]);
        } else {
            result[i] = a[i] % b[i];
        }
    }
    return result;
}

/// The quotient toward zero; `result` takes the remainder.
template <glm::length_t N, std::integral T>
Vector<N, T> DivRem(const Vector<N, T>& a, const Vector<N, T>& b, Vector<N, T>& result) {
    result = Remainder(a, b);
    return a / b;
}

template <glm::length_t N, std::floating_point T>
T SqrDistance(const Vector<N, T>& a, const Vector<N, T>& b) {
    const Vector<N, T> between = b - a;
    return glm::dot(between, between);
}

/// The quadratic curve from `p0` to `p2` that `p1` pulls on, at `t` from 0 to 1.
template <glm::length_t N, std::floating_point T>
Vector<N, T> CalcBezier(const Vector<N, T>& p0, const Vector<N, T>& p1, const Vector<N, T>& p2, T t) {
    const T u = 1 - t;
    return u * u * p0 + 2 * u * t * p1 + t * t * p2;
}

/// The cubic curve from `p0` to `p3` that `p1` and `p2` pull on.
template <glm::length_t N, std::floating_point T>
Vector<N, T> CalcBezier(const Vector<N, T>& p0, const Vector<N, T>& p1, const Vector<N, T>& p2, const Vector<N, T>& p3,
                        T t) {
    const T u = 1 - t;
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

/// Each component held between `min` and `max`; the minimum is tested first, which matters where the two cross.
template <glm::length_t N, std::floating_point T>
Vector<N, T> Clamp(const Vector<N, T>& value, const Vector<N, T>& min, const Vector<N, T>& max) {
    Vector<N, T> result;
    for (glm::length_t i = 0; i < N; ++i) {
        result[i] = value[i] < min[i] ? min[i] : value[i] > max[i] ? max[i] : value[i];
    }
    return result;
}

template <glm::length_t N, std::floating_point T>
Vector<N, T> Clamp01(const Vector<N, T>& value) {
    return Clamp(value, Vector<N, T>(0), Vector<N, T>(1));
}

/// From `a` to `b`, with `t` held to 0..1.
template <glm::length_t N, std::floating_point T>
Vector<N, T> Lerp(const Vector<N, T>& a, const Vector<N, T>& b, T t) {
    const T clamped = t < 0 ? T(0) : t > 1 ? T(1) : t;
    return a + (b - a) * clamped;
}

}  // namespace Tallowick::Util::VectorExtensions
