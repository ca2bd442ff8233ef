#pragma once

#include "platform/render/draw_list.h"
#include "platform/render/gl/program.h"

namespace Platform::Gl {

/// Paints draw lists into the bound framebuffer.
class ListPainter {
public:
    /// In the world, solid things hide what is behind them.
    enum class Space { Screen, World };

    explicit ListPainter(Context& context);

    void Paint(const DrawList& list, const Mat4& viewProjection, Space space);

private:
    Context& context;
    Program colorProgram, shapeProgram;
    VertexArray layout{context};
    Buffer vertices{context}, indices{context};
    Texture white{Image(Int2(1), Pixel(255))};
};

}  // namespace Platform::Gl
