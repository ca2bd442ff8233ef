#pragma once

#include "platform/render/texture.h"

namespace Platform {

/// How a surface looks. Materials that differ only in colour are still drawn together.
struct Material {
    Platform::Color Color;             ///< Multiplies the vertices' tint and the texture.
    Asset<Platform::Texture> Texture;  ///< May be empty.
    bool IsUnlit = false;
    bool IsTransparent = false;  ///< Blended by its alpha over what is behind; it casts no shadow.
    bool IsDoubleSided = false;

    void Describe(Fields& fields) {
        fields("Color", Color)("Texture", Texture);
        fields("IsUnlit", IsUnlit)("IsTransparent", IsTransparent)("IsDoubleSided", IsDoubleSided);
    }
};

}  // namespace Platform
