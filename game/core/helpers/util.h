#pragma once

#include "game/core/common.h"

namespace Tarnmoor::Util {

/// The decimal digits of `input`, in order.
std::string ExtractDigits(std::string_view input);
/// Those digits as one number: 12 for "Map_12". -1 when there are none, or too many.
int ExtractDigitsAsNumber(std::string_view input);
inline int ExtractNumber(std::string_view text) {
    return ExtractDigitsAsNumber(text);
}

inline float DistanceSqr(const Vec3& a, const Vec3& b) {
    return LengthSquared(a - b);
}
inline bool IsInRange(const Vec3& a, const Vec3& b, float range) {
    return DistanceSqr(a, b) <= range * range;
}
inline bool IsOutRange(const Vec3& a, const Vec3& b, float range) {
    return DistanceSqr(a, b) > range * range;
}

/// One of the items, or the type's default when there are none.
template <class T>
T GetRandom(const std::vector<T>& list) {
    return list.empty() ? T() : Random::Pick(list);
}

/// One of an enumeration's members.
template <class E>
E GetRandom() {
    return Random::Pick(kEnumMembers<E>).first;
}

/// One of the members from `min` to `max`, both included.
template <class E>
E GetRandom(E min, E max) {
    const auto& members = kEnumMembers<E>;
    const auto first = std::ranges::find(members, min, &std::pair<E, std::string_view>::first);
    const auto last = std::ranges::find(members, max, &std::pair<E, std::string_view>::first);
    if (first == members.end() || last == members.end()) throw Error("min 또는 max 값이 Enum에 존재하지 않습니다.");
    if (last < first) throw Error("min 값이 max 값보다 클 수 없습니다.");
    return first[Random::Range(0, static_cast<int>(last - first) + 1)].first;
}

/// Of the `candidates` that `qualifies` accepts, the one nearest to `point`; the earlier of two as near.
template <class T>
Ref<T> Nearest(const std::vector<Ref<T>>& candidates, const Vec3& point, std::predicate<T&> auto qualifies) {
    Ref<T> nearest;
    float least = 0;
    for (const Ref<T>& candidate : candidates) {
        if (!candidate || !qualifies(*candidate)) continue;
        const float distance = DistanceSqr(candidate->Position(), point);
        if (nearest && distance >= least) continue;
        nearest = candidate;
        least = distance;
    }
    return nearest;
}

/// Shows the model at `index`, and hides all others.
void ShowOnly(const std::vector<Ref<SceneObject>>& models, int index);
/// Hides every model, then shows one at random and returns it. Empty when there are none.
Ref<SceneObject> ShowRandom(const std::vector<Ref<SceneObject>>& models);

}  // namespace Tarnmoor::Util
