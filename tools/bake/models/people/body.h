#pragma once

#include "tools/bake/models/people/skeleton.h"

namespace Bake::People {

/// What tells one person from another.
struct Look {
    Color Skin, Shirt, Trousers;
    Color Shoes = kEspresso;
    bool HasLongSleeves = false;
    Shape Headwear;  ///< Hair, hats and glasses, about the middle of the head.
    Shape Outfit;    ///< What is worn over the shirt, in the model's space.
};

inline constexpr float kHeadRadius = 0.3f;

Model Person(const Look& look);

/// A flat shape put on the face, so many degrees to the right of the nose and above it.
Shape OnFace(const Shape& decal, float right, float up, float lift = 0.002f);

/// Hair or a hat that hugs the head. `edge` is how many degrees it reaches down from the crown, at six places from
/// the forehead round to the nape.
Shape Scalp(const Color& color, const std::array<float, 6>& edge, float thickness = 0.035f);

/// A band round the body between two heights.
Shape Stripe(float from, float to, const Color& color);
Shape Apron(const Color& color);
Shape Skirt(const Color& color);

}  // namespace Bake::People
