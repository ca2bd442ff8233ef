#pragma once

#include <map>

#include "platform/render/gl/program.h"
#include "platform/render/mesh_batcher.h"

namespace Platform::Gl {

/// Carries out the passes that a `MeshBatcher` has planned.
class MeshPainter {
public:
    explicit MeshPainter(Context& context);

    /// Uploads the bones and the merged geometry, and draws the shadow map. It binds a framebuffer of its own.
    void Prepare(const MeshBatcher& batcher, const SceneView& view);
    /// Paints into the bound framebuffer.
    void Paint(const MeshPass& pass, const SceneView& view);

private:
    enum class Output { Depth, Color };

    /// The switches of the mesh shader.
    struct Variant {
        int bones;
        bool isDepthOnly, isLit, isShadowed, isTextured;

        auto operator<=>(const Variant&) const = default;
    };

    void UploadBones(std::span<const Vec4> rows);
    void UploadMerged(const MergedGeometry& merged);
    void Run(const MeshPass& pass, const SceneView& view, Output output);
    void UseProgram(const Variant& variant, const SceneView& view);
    void BindGeometry(const MeshPass::Draw& draw);

    Context& context;
    std::map<Variant, Program> programs;  ///< Built when they are first needed.
    VertexArray layout{context};
    Buffer instances{context}, mergedVertices{context}, mergedIndices{context};
    std::size_t mergedCapacity = 0, mergedCount = 0;  ///< Vertices.
    std::uint32_t mergedGeneration = 0;
    TextureObject boneTexture{context}, shadowMap{context};
    std::vector<Vec4> boneTexels;
    Framebuffer shadowFramebuffer{context};
    bool hasShadows = false;  ///< Whether the shadow map holds anything for this camera.
};

}  // namespace Platform::Gl
