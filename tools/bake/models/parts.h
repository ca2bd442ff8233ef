#pragma once

#include "tools/bake/builder/model.h"

/// Pieces that several models share.
namespace Bake {

/// The height of every counter and worktop.
inline constexpr float kWorktop = 0.7f;

/// A cupboard under a worktop, with doors in front and behind.
Shape Cabinet(float width, float depth, const Color& color, const Color& top = kCream);
/// A slatted wooden box.
Shape Crate(const Vec3& size);
/// A striped canopy that hangs from the x axis and slopes down to the front.
Shape Awning(float width, float depth, const Color& color);
/// A pane in a frame, flat and centred, with the sky's reflection in it.
Shape Window(float width, float height, const Color& frame);
/// The café's emblem: a steaming cup on a disc of radius 1, facing forward.
Shape Emblem(const Color& disc, const Color& cup);
/// A faceted ball of leaves, centred.
Shape Foliage(float radius, const Color& color);
/// A blossom that faces up.
Shape Blossom(const Color& color);

}  // namespace Bake
