/*
 * Keeps keys sorted by time, no two at the same time, and blends between the two around a given
 * moment. Keys enter through `AddKey`, so evaluation can use a binary search and divide by the gap
 * between neighbours.
 */
#include "platform/base/curve.h"

namespace Platform {

Curve::Curve(const std::vector<CurveKey>& keys) {
    for (const CurveKey& key : keys) AddKey(key);
}

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    // With equal times `AddKey` refuses the second key, which leaves a constant `startValue`.
    const float slope = startTime == endTime ? 0 : (endValue - startValue) / (endTime - startTime);
    return Curve({{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}});
}

bool Curve::AddKey(const CurveKey& key) {
    const auto place = std::ranges::lower_bound(keys, key.Time, {}, &CurveKey::Time);
    if (place != keys.end() && place->Time == key.Time) return false;
    keys.insert(place, key);
    return true;
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // A time equal to a key's begins the piece after that key; the last key's own time falls to
    // the level end.
    const auto next = std::ranges::upper_bound(keys, time, {}, &CurveKey::Time);
    if (next == keys.begin() || next == keys.end())
        return next == keys.begin() ? keys.front().Value : keys.back().Value;

    const CurveKey &from = next[-1], &to = *next;
    const float length = to.Time - from.Time, t = (time - from.Time) / length;
    // The first term eases between the values; the second bends the path to the tangents and is
    // zero at both keys. From 0 to 2 over a length of 2 with slopes of 1, t = 0.5 gives 1 + 0.
    return LerpUnclamped(from.Value, to.Value, t * t * (3 - 2 * t)) +
           length * t * (1 - t) * ((1 - t) * from.OutTangent - t * to.InTangent);
}

void Codec<Curve>::Read(const Json& json, Curve& curve, const ReadContext&) {
    curve = {};
    for (std::vector<float> key : FromJson<std::vector<std::vector<float>>>(json)) {
        if (key.size() != 2 && key.size() != 4) throw DataError("a key is a list of 2 or 4 numbers");
        // A key of two numbers gets level tangents.
        key.resize(4);
        if (!curve.AddKey({key[0], key[1], key[2], key[3]})) throw DataError("two keys at the time {}", key[0]);
    }
}

Json Codec<Curve>::Write(const Curve& curve) {
    Json::Array keys;
    for (const CurveKey& key : curve.Keys())
        keys.push_back(ToJson(Vec4(key.Time, key.Value, key.InTangent, key.OutTangent)));
    return keys;
}

}  // namespace Platform
