/*
 * Collects lines during a frame and paints them over the overlay. Each input phase empties the
 * list, so a line has to be drawn after that phase and before painting to be seen.
 */
#include "platform/ui/debug_text.h"

#include "platform/scene/shorthands.h"

namespace Platform::UI {

DebugText::DebugText() {
    Engine::Current().On(Phase::Input).Subscribe(this, [this] { lines.clear(); });
    DrawEvents::Current().Overlay.Subscribe(this, &DebugText::Paint);
}

void DebugText::Draw(std::string text, Vec2 corner, float size, Color tint, float outline, Color outlineColor) {
    lines.push_back({std::move(text), corner, size, tint, outline, outlineColor});
}

void DebugText::Paint(DrawQueue& queue) {
    list.Clear();
    for (const Line& line : lines) {
        // Callers measure down from the top, the overlay up from the bottom: on a screen 1920
        // high, a y of 100 becomes 1820.
        const Vec2 corner{line.Corner.x, CurrentDevice().ScreenRect().Max.y - line.Corner.y};
        block.SetText(line.Text, Markup::Tags);
        block.Arrange({.Size = line.Size,
                       .Align = Alignment::TopLeft,
                       .Outline = line.Outline,
                       .OutlineColor = line.OutlineColor},
                      Vec2(0));
        mesh.Clear();
        block.AddTo(mesh, {corner, corner}, line.Tint, 1);
        mesh.AddTo(list, Mat4(1), kWhite, true);
    }
    // The highest order there is, to lie above the canvases.
    queue.Add(list, std::numeric_limits<int>::max());
}

}  // namespace Platform::UI
