#pragma once

#include "platform/render/gl/context.h"

namespace Platform::Gl {

/// Binds `texture` to the active unit, after uploading what has changed in it.
/// On the graphics side its alpha is premultiplied, so that filtering leaves no fringe at clear edges.
void BindTexture(const Context& context, const Texture& texture);

}  // namespace Platform::Gl
