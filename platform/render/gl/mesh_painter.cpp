/*
 * Draws batched meshes, first into a shadow map and then in colour. Prepare uploads the bones and
 * merged geometry that both passes read and renders the shadow map; Paint then draws a pass into
 * the framebuffer that the caller has bound. Both go through Run, which picks a shader variant for
 * each draw, applies its style and binds its buffers. Prepare must come before Paint, which relies
 * on its uploads and on hasShadows.
 */
#include "platform/render/gl/mesh_painter.h"

#include "platform/render/gl/mesh_shaders.h"
#include "platform/render/gl/textures.h"

namespace Platform::Gl {
namespace {

// Texture units; the material's texture has the first.
constexpr int kShadowUnit = 1;
constexpr int kBoneUnit = 2;

constexpr int kBoneTextureWidth = 256;
constexpr GLuint kFirstInstanceInput = 6;
// Inputs 6 to 10 belong to the instance: three matrix rows, the tint and the first bone row.
constexpr GLuint kInputCount = 11;
// Scales with the shadow map's texels: a TexelSize of 0.05 gives an offset of 0.06.
constexpr float kShadowOffsetInTexels = 1.2f;

// A mesh's own vertices and indices in OpenGL buffers, filled once on creation.
struct MeshCopy {
    MeshCopy(const Context& context, const Mesh& mesh) : vertices(context), indices(context) {
        Fill(GL_ARRAY_BUFFER, vertices, mesh.Vertices(), GL_STATIC_DRAW);
        Fill(GL_ELEMENT_ARRAY_BUFFER, indices, mesh.Indices(), GL_STATIC_DRAW);
    }

    Buffer vertices, indices;
};

void SetVertexInputs() {
    SetAttribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, Position));
    SetAttribute(1, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, Normal));
    SetAttribute(2, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, Uv));
    SetAttribute(3, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, Tint));
    SetAttribute(4, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, Joints));
    SetAttribute(5, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, Weights));
}

// OpenGL ES 3.0 has no draw call that starts at a later instance, so the inputs themselves start
// at `firstInstance`. The three rows must be the first thing in MeshInstance, as they are read
// from its offset 0.
void SetInstanceInputs(std::size_t firstInstance) {
    constexpr std::size_t kStride = sizeof(MeshInstance);
    const std::size_t start = firstInstance * kStride;
    for (GLuint row = 0; row < 3; ++row)
        SetAttribute(kFirstInstanceInput + row, 4, GL_FLOAT, kStride, start + row * sizeof(Vec4));
    SetAttribute(kFirstInstanceInput + 3, 4, GL_UNSIGNED_BYTE, kStride, start + offsetof(MeshInstance, Tint));
    SetAttribute(kFirstInstanceInput + 4, 1, GL_FLOAT, kStride, start + offsetof(MeshInstance, FirstBoneRow));
}

void ApplyStyle(const Context& context, const SurfaceStyle& style) {
    // Without a texture the previous one stays bound, and the variant has TEXTURED set to 0.
    if (style.Texture) BindTexture(context, *style.Texture);
    SetEnabled(GL_CULL_FACE, !style.IsDoubleSided);
    // Mirroring reverses the order of a triangle's corners on screen, so the front face has to
    // change with it.
    glFrontFace(style.IsMirrored ? GL_CCW : GL_CW);
    SetEnabled(GL_BLEND, style.IsTransparent);
    glDepthMask(!style.IsTransparent);
}

}  // namespace

MeshPainter::MeshPainter(Context& context) : context(context) {
    glBindVertexArray(layout);
    // A divisor of 1 advances the input once for each instance instead of each vertex. The vertex
    // array remembers it.
    for (GLuint input = kFirstInstanceInput; input < kInputCount; ++input) glVertexAttribDivisor(input, 1);

    // Both textures stay bound to their units for good.
    glActiveTexture(GL_TEXTURE0 + kBoneUnit);
    glBindTexture(GL_TEXTURE_2D, boneTexture);
    // Rows must be read exactly, and OpenGL ES 3.0 cannot filter textures of 32-bit floats.
    SetSampling(GL_NEAREST, GL_NEAREST);

    glActiveTexture(GL_TEXTURE0 + kShadowUnit);
    glBindTexture(GL_TEXTURE_2D, shadowMap);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT32F, ShadowView::kMapSide, ShadowView::kMapSide);
    SetSampling(GL_LINEAR, GL_LINEAR);
    // The shader's reads now give the result of a depth comparison instead of the depth. OpenGL ES
    // allows linear filtering of a depth texture only in this mode.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowMap, 0);
    // Later binds that choose no unit would otherwise replace the shadow map.
    glActiveTexture(GL_TEXTURE0);
}

void MeshPainter::Prepare(const MeshBatcher& batcher, const SceneView& view) {
    // Both uploads come before the early return, because Paint needs them without shadows too.
    UploadBones(batcher.BoneRows());
    UploadMerged(batcher.Merged());
    hasShadows = !batcher.ShadowPass().Draws.empty();
    if (!hasShadows) return;

    // The shadow framebuffer and its viewport stay set afterwards, so the caller must set its own
    // before Paint.
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer);
    glViewport(0, 0, ShadowView::kMapSide, ShadowView::kMapSide);
    // Clearing obeys the depth mask, which earlier transparent draws may have left off.
    glDepthMask(true);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depth away from the light, so that surfaces do not shade themselves.
    glPolygonOffset(2, 4);
    Run(batcher.ShadowPass(), view, Output::Depth);
}

void MeshPainter::Paint(const MeshPass& pass, const SceneView& view) {
    glDisable(GL_POLYGON_OFFSET_FILL);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    Run(pass, view, Output::Color);
}

void MeshPainter::UploadBones(std::span<const Vec4> rows) {
    if (rows.empty()) return;
    // Rounds up to whole texture rows: 300 bone rows need (300 + 255) / 256 = 2. The upload reads
    // full rows, so the copy is padded to 512 texels.
    const std::size_t height = (rows.size() + kBoneTextureWidth - 1) / kBoneTextureWidth;
    boneTexels.assign(rows.begin(), rows.end());
    boneTexels.resize(height * kBoneTextureWidth);
    glActiveTexture(GL_TEXTURE0 + kBoneUnit);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, kBoneTextureWidth, static_cast<GLsizei>(height), 0, GL_RGBA, GL_FLOAT,
                 boneTexels.data());
    glActiveTexture(GL_TEXTURE0);
}

void MeshPainter::UploadMerged(const MergedGeometry& merged) {
    const std::span<const Vertex> vertices = merged.Vertices();
    const auto bytes = [](std::size_t count) { return static_cast<GLsizeiptr>(count * sizeof(Vertex)); };
    glBindBuffer(GL_ARRAY_BUFFER, mergedVertices);
    // Within one generation vertices are only added at the end, so those uploaded before stay
    // valid. A new generation starts over from the first.
    if (std::exchange(mergedGeneration, merged.Generation()) != merged.Generation()) mergedCount = 0;
    if (vertices.size() > mergedCapacity) {
        // Capacity counts vertices. If 1500 are needed and 1000 fit, room is made for 3000; the
        // new storage is empty, so everything is uploaded again.
        mergedCapacity = vertices.size() * 2;
        mergedCount = 0;
        glBufferData(GL_ARRAY_BUFFER, bytes(mergedCapacity), nullptr, GL_DYNAMIC_DRAW);
    }
    const std::span<const Vertex> added = vertices.subspan(mergedCount);
    if (!added.empty()) glBufferSubData(GL_ARRAY_BUFFER, bytes(mergedCount), bytes(added.size()), added.data());
    mergedCount = vertices.size();
}

void MeshPainter::Run(const MeshPass& pass, const SceneView& view, Output output) {
    glEnable(GL_DEPTH_TEST);
    // The index buffer binding is part of the vertex array, so this must come before the index
    // buffer is filled.
    glBindVertexArray(layout);
    Fill(GL_ARRAY_BUFFER, instances, pass.Instances);
    Fill(GL_ELEMENT_ARRAY_BUFFER, mergedIndices, pass.MergedIndices);

    // Starts empty, so the first draw always sets its program and uniforms, even when the last run
    // ended with the same variant.
    std::optional<Variant> inUse;
    for (const MeshPass::Draw& draw : pass.Draws) {
        const bool isLit = output == Output::Color && !draw.Style.IsUnlit;
        // A skinned draw must have a mesh of its own. Depth draws are never lit and so never read
        // the shadow map while it is being drawn.
        const Variant variant{draw.IsSkinned ? draw.Mesh->InfluenceCount() : 0, output == Output::Depth, isLit,
                              isLit && hasShadows, draw.Style.Texture != nullptr};
        if (std::exchange(inUse, variant) != variant) UseProgram(variant, view);
        ApplyStyle(context, draw.Style);
        BindGeometry(draw);
        context.DrawTriangles(draw.FirstIndex, draw.IndexCount, draw.InstanceCount);
    }
}

void MeshPainter::UseProgram(const Variant& variant, const SceneView& view) {
    // A variant is compiled when it is first drawn and then kept.
    if (!programs.contains(variant)) {
        // Booleans become 0 or 1. The ".0" makes the map side a float literal, because GLSL ES
        // does not convert integers by itself.
        const std::string defines = fmt::format(
            "#define BONES {}\n#define DEPTH_ONLY {:d}\n#define LIT {:d}\n#define SHADOWED {:d}\n"
            "#define TEXTURED {:d}\n#define BONE_TEXTURE_WIDTH {}\n#define SHADOW_MAP_SIDE {}.0\n",
            variant.bones, variant.isDepthOnly, variant.isLit, variant.isShadowed, variant.isTextured,
            kBoneTextureWidth, ShadowView::kMapSide);
        programs.try_emplace(variant, kMeshVertexShader, kMeshFragmentShader, defines);
    }
    const Program& program = programs.at(variant);
    program.Use();
    // The view's Shadow is read only for depth or shadowed variants, so it must be set whenever
    // the shadow pass has draws.
    program.Set("viewProjection", variant.isDepthOnly ? view.Shadow->ViewProjection : view.ViewProjection);
    program.Set("boneRows", kBoneUnit);
    if (variant.isLit) {
        program.Set("toSun", -view.SunDirection);
        program.Set("sunColor", Vec3(view.Light.SunColor.ToVec4()) * view.Light.SunIntensity);
        program.Set("skyColor", Vec3(view.Light.SkyColor.ToVec4()));
        program.Set("groundColor", Vec3(view.Light.GroundColor.ToVec4()));
    }
    if (variant.isShadowed) {
        program.Set("shadowMap", kShadowUnit);
        program.Set("worldToShadow", view.Shadow->ViewProjection);
        program.Set("shadowOffset", view.Shadow->TexelSize * kShadowOffsetInTexels);
        program.Set("shadowStrength", view.Light.ShadowStrength);
    }
}

void MeshPainter::BindGeometry(const MeshPass::Draw& draw) {
    // A draw without a mesh uses the merged geometry. The copy is fetched before the binds below,
    // because creating one binds its own buffers.
    const MeshCopy* copy = draw.Mesh ? &draw.Mesh->Gpu.In<MeshCopy>(context.Lifetime(), context, *draw.Mesh) : nullptr;
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, copy ? copy->indices : mergedIndices);
    glBindBuffer(GL_ARRAY_BUFFER, copy ? copy->vertices : mergedVertices);
    // Inputs take the array buffer bound when they are set, so the mesh's must be set before the
    // instance buffer is bound.
    SetVertexInputs();
    glBindBuffer(GL_ARRAY_BUFFER, instances);
    SetInstanceInputs(draw.FirstInstance);
}

}  // namespace Platform::Gl
