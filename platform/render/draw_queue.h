#pragma once

#include "platform/render/draw_list.h"

namespace Platform {

class Camera;

/// The draw lists that are handed in for one pass. Each must stay as it is until its owner is asked again.
class DrawQueue {
public:
    /// `matrix` leads from the list's space to that of the pass. Higher orders are painted later; within one order,
    /// what is nearer to the camera, and then what was added later.
    void Add(const DrawList& list, int sortOrder, const Mat4& matrix = Mat4(1)) {
        if (!list.IsEmpty()) entries.push_back({&list, matrix, sortOrder, entries.size()});
    }

    /// Moves everything into `merged`, back to front for an eye that looks along `forward`.
    void Flush(DrawList& merged, const Vec3& forward);

private:
    struct Entry {
        const DrawList* list;
        Mat4 matrix;
        int sortOrder;
        std::size_t sequence;
    };

    std::vector<Entry> entries;
};

/// How other parts of the engine get their draw lists drawn. Neither event is raised in a frame that is not drawn.
struct DrawEvents {
    static DrawEvents& Current() { return Engine::Local<DrawEvents>(); }

    /// For each camera: transparent things in the world, which solid things hide. Hand in those it `Sees`.
    Event<const Camera&, DrawQueue&> World;
    /// After all cameras: things on the screen, in pixels from its bottom left.
    Event<DrawQueue&> Overlay;
};

}  // namespace Platform
