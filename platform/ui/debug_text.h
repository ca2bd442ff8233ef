#pragma once

#include "platform/render/draw_queue.h"
#include "platform/ui/fonts/text_block.h"

namespace Platform::UI {

/// Lines of text over everything else, for development aids. A line shows for one frame: ask again in every update.
class DebugText : public Referable {
public:
    struct Line {
        std::string Text;
        Vec2 Corner;  ///< Of the text's top left, in pixels from the top left of the screen.
        float Size;   ///< Pixels to the em.
        Color Tint;
        float Outline = 0;  ///< Pixels around each letter, so that the line reads over any picture.
        Color OutlineColor = kBlack;
    };

    static DebugText& Current() { return Engine::Local<DebugText>(); }

    DebugText();

    void Draw(std::string text, Vec2 corner, float size, Color tint = kWhite, float outline = 0,
              Color outlineColor = kBlack);
    /// Those of this frame, in the order they are drawn.
    std::span<const Line> Lines() const { return lines; }

private:
    void Paint(DrawQueue& queue);

    std::vector<Line> lines;
    TextBlock block;
    QuadMesh mesh;
    DrawList list;
};

}  // namespace Platform::UI
