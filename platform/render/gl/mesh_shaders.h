/*
 * Holds the mesh program as two GLSL strings, which still need a version line and values for the
 * switches, BONE_TEXTURE_WIDTH and SHADOW_MAP_SIDE put before them. The vertex stage takes three
 * matrix rows, from the instance or as a weighted sum of rows in the bone texture, and moves,
 * lights and projects the vertex with them. It takes out the sunlight that a shadow could remove,
 * and the fragment stage adds back what arrives. SHADOWED uses variables that LIT declares, and
 * LIT uses one that DEPTH_ONLY leaves out, so SHADOWED needs LIT, and LIT cannot go with
 * DEPTH_ONLY.
 */
#pragma once

#include <string_view>

/// The one shader for meshes. Its variants are chosen by BONES (0 to 4), DEPTH_ONLY, LIT, SHADOWED and TEXTURED.
namespace Platform::Gl {

/// Light is worked out for each vertex, which is exact for flat faces and leaves little to do for each pixel.
inline constexpr std::string_view kMeshVertexShader = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 vertexUv;
layout(location = 3) in vec4 vertexTint;
layout(location = 4) in vec4 joints;
layout(location = 5) in vec4 weights;
layout(location = 6) in mat3x4 instanceRows;
layout(location = 9) in vec4 instanceTint;
layout(location = 10) in float firstBoneRow;

uniform mat4 viewProjection;
uniform mat4 worldToShadow;
uniform float shadowOffset;
uniform float shadowStrength;
uniform vec3 toSun, sunColor, skyColor, groundColor;
uniform highp sampler2D boneRows;

#if !DEPTH_ONLY
out vec4 shade;
#endif
#if SHADOWED
out vec3 sunlight;
out vec3 shadowPoint;
#endif
#if TEXTURED
out vec2 uv;
#endif

vec4 BoneRow(int row) {
    return texelFetch(boneRows, ivec2(row % BONE_TEXTURE_WIDTH, row / BONE_TEXTURE_WIDTH), 0);
}

mat3x4 Rows() {
#if BONES == 0
    return instanceRows;
#else
    mat3x4 rows = mat3x4(0.0);
    for (int i = 0; i < BONES; ++i) {
        int first = int(firstBoneRow) + 3 * int(joints[i] * 255.0 + 0.5);
        rows += weights[i] * mat3x4(BoneRow(first), BoneRow(first + 1), BoneRow(first + 2));
    }
    return rows;
#endif
}

// By the cofactors, so that it stays upright on a face that is scaled unevenly.
vec3 WorldNormal(mat3x4 rows) {
    vec3 x = rows[0].xyz, y = rows[1].xyz, z = rows[2].xyz;
    return normalize(normal * mat3(cross(y, z), cross(z, x), cross(x, y))) * sign(dot(x, cross(y, z)));
}

void main() {
    mat3x4 rows = Rows();
    vec3 world = position * rows;
    gl_Position = viewProjection * vec4(world, 1.0);
#if TEXTURED
    uv = vertexUv;
#endif
#if !DEPTH_ONLY
    vec4 color = vertexTint * instanceTint;
    shade = color;
#endif
#if LIT
    vec3 facing = WorldNormal(rows);
    vec3 direct = color.rgb * sunColor * max(dot(facing, toSun), 0.0);
    shade.rgb = color.rgb * mix(groundColor, skyColor, facing.y * 0.5 + 0.5) + direct;
#endif
#if SHADOWED
    sunlight = direct * shadowStrength;
    shade.rgb -= sunlight;
    // Looked up a little off the surface, which would otherwise shadow itself.
    shadowPoint = (worldToShadow * vec4(world + facing * shadowOffset, 1.0)).xyz * 0.5 + 0.5;
#endif
})";

// `shade` arrives without `sunlight`, which is returned here in proportion to four shadow lookups
// around the point: with two taps fully lit and two dark, half of it comes back. A point outside
// the map's 0 to 1 range on any axis counts as fully lit. The result is premultiplied, so a colour
// of 0.8 at alpha 0.5 leaves as 0.4, and the image must be premultiplied too.
inline constexpr std::string_view kMeshFragmentShader = R"(
#if DEPTH_ONLY
void main() {}
#else
in vec4 shade;
out vec4 result;

#if TEXTURED
uniform sampler2D image;
in vec2 uv;
#endif

#if SHADOWED
uniform highp sampler2DShadow shadowMap;
in vec3 sunlight;
in vec3 shadowPoint;

float Tap(float x, float y) {
    return textureLod(shadowMap, shadowPoint + vec3(x, y, 0.0) / SHADOW_MAP_SIDE, 0.0);
}

float Sunniness() {
    float taps = Tap(-1.1, -0.45) + Tap(0.45, -1.1) + Tap(1.1, 0.45) + Tap(-0.45, 1.1);
    vec3 fromMiddle = abs(shadowPoint - 0.5);
    return max(fromMiddle.x, max(fromMiddle.y, fromMiddle.z)) > 0.5 ? 1.0 : taps * 0.25;
}
#endif

void main() {
    vec3 color = shade.rgb;
#if SHADOWED
    color += sunlight * Sunniness();
#endif
    result = vec4(color * shade.a, shade.a);
#if TEXTURED
    result *= texture(image, uv);
#endif
}
#endif
)";

}  // namespace Platform::Gl
