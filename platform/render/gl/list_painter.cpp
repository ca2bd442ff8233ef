/*
 * Uploads a draw list and paints its batches in order, with blending and without writing depth.
 * Masks live in the stencil buffer: shape batches raise or lower its count without touching
 * colour, and other batches are tested against it. The framebuffer therefore needs stencil bits
 * for masks to work, and its count must start at 0.
 */
#include "platform/render/gl/list_painter.h"

#include "platform/render/gl/textures.h"

namespace Platform::Gl {
namespace {

// Position is fed three floats, and OpenGL fills in w as 1. Colour leaves multiplied by its alpha,
// as the blend function in Paint expects.
constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 tint;
uniform mat4 viewProjection;
out vec2 uv;
out vec4 color;

void main() {
    gl_Position = viewProjection * position;
    uv = vertexUv;
    color = vec4(tint.rgb * tint.a, tint.a);
})";

// A discarded texel does not reach the stencil buffer, so only texels with at least half alpha
// become part of a mask.
constexpr std::string_view kFragmentShader = R"(
uniform sampler2D image;
in vec2 uv;
in vec4 color;
out vec4 result;

void main() {
    // The bias prefers the sharper of two mipmaps.
    vec4 texel = texture(image, uv, -0.4);
#ifdef MASK_SHAPE
    if (texel.a < 0.5) discard;
#endif
    result = texel * color;
})";

bool IsShape(MaskState mask) {
    return mask.Use == MaskState::Role::AddShape || mask.Use == MaskState::Role::RemoveShape;
}

/// The stencil buffer counts the masks that cover each pixel.
void ApplyMask(MaskState mask) {
    const bool showsColor = !IsShape(mask);
    glColorMask(showsColor, showsColor, showsColor, showsColor);
    SetEnabled(GL_STENCIL_TEST, IsShape(mask) || mask.Depth > 0);
    // At depth 1, Inside passes where the count is 1 and Outside where it is not. A shape added at
    // depth 0 passes where the count is 0 and raises it to 1, so overlapping triangles of one
    // shape count once.
    glStencilFunc(mask.Use == MaskState::Role::Outside ? GL_NOTEQUAL : GL_EQUAL, mask.Depth, 0xFF);
    const GLenum change = showsColor ? GL_KEEP : mask.Use == MaskState::Role::AddShape ? GL_INCR : GL_DECR;
    // The count changes even where the depth test fails, so adding and removing a shape cover the
    // same pixels.
    glStencilOp(GL_KEEP, change, change);
}

}  // namespace

ListPainter::ListPainter(Context& context)
    : context(context),
      colorProgram(kVertexShader, kFragmentShader),
      shapeProgram(kVertexShader, kFragmentShader, "#define MASK_SHAPE\n") {
    // The vertex array keeps these inputs and their buffer. Paint can refill that buffer without
    // setting them again.
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    SetAttribute(0, 3, GL_FLOAT, sizeof(DrawVertex), offsetof(DrawVertex, Position));
    SetAttribute(1, 2, GL_FLOAT, sizeof(DrawVertex), offsetof(DrawVertex, Uv));
    SetAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(DrawVertex), offsetof(DrawVertex, Tint));
}

void ListPainter::Paint(const DrawList& list, const Mat4& viewProjection, Space space) {
    if (list.IsEmpty()) return;
    glBindVertexArray(layout);
    Fill(GL_ARRAY_BUFFER, vertices, list.Vertices());
    Fill(GL_ELEMENT_ARRAY_BUFFER, indices, list.Indices());
    // Uniforms belong to a program, so both need the matrix before the batches switch between
    // them.
    for (const Program* program : {&colorProgram, &shapeProgram}) {
        program->Use();
        program->Set("viewProjection", viewProjection);
    }

    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    SetEnabled(GL_DEPTH_TEST, space == Space::World);
    glDepthMask(false);
    // A marker that lies on the floor wins against it.
    SetEnabled(GL_POLYGON_OFFSET_FILL, space == Space::World);
    glPolygonOffset(-1, -4);

    for (const DrawList::Batch& batch : list.Batches()) {
        BindTexture(context, batch.Texture ? *batch.Texture : white);
        ApplyMask(batch.Mask);
        (IsShape(batch.Mask) ? shapeProgram : colorProgram).Use();
        context.DrawTriangles(batch.FirstIndex, batch.IndexCount);
    }
    // Turns colour writes back on and the stencil test off, since a later clear or draw would
    // otherwise inherit the last batch's mask.
    ApplyMask({});
}

}  // namespace Platform::Gl
