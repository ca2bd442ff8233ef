/*
 * Sorts the queued lists and copies them, moved by their matrices, into one list that is cleared
 * first.
 */
#include "platform/render/draw_queue.h"

namespace Platform {

void DrawQueue::Flush(DrawList& merged, const Vec3& forward) {
    std::ranges::sort(entries, {}, [&](const Entry& entry) {
        // The matrix's last column is the list's origin, which alone decides its distance; the
        // minus puts farther ones first.
        return std::tuple(entry.sortOrder, -glm::dot(Vec3(entry.matrix[3]), forward), entry.sequence);
    });
    merged.Clear();
    for (const Entry& entry : entries) merged.Append(*entry.list, entry.matrix);
    entries.clear();
}

}  // namespace Platform
