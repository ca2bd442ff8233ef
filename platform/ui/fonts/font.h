#pragma once

#include <memory>
#include <string>

#include "platform/render/image.h"

namespace Platform::UI {

/// The smallest piece of text that can be drawn by itself: a letter with its marks, or a word of a joining script.
struct Cluster {
    std::string Text;  ///< Valid UTF-8.
    char32_t First = 0;
    bool IsRightToLeft = false;

    auto operator<=>(const Cluster&) const = default;
};

/// A cluster as white pixels.
struct ClusterImage {
    Platform::Image Pixels;
    Int2 Corner;  ///< Pixels from the pen, on the baseline, to the image's bottom left.

    /// The same, with every stroke wider by `radius` pixels on each side.
    ClusterImage Thickened(float radius) const;
};

/// One font file, which shapes, measures and rasterises.
class Font {
public:
    /// Throws a `DataError` that names the file when it is missing or damaged.
    explicit Font(const Path& file);
    ~Font();

    bool Has(char32_t character) const;
    /// How far the pen moves, in ems.
    float Advance(const Cluster& cluster);
    /// `size` is pixels to the em.
    ClusterImage Rasterise(const Cluster& cluster, int size);

private:
    struct Face;

    /// Sets the face up, and returns the cluster between two spaces, which keep its overhangs out of the measure.
    std::string Prepare(const Cluster& cluster, int size);
    int WidthOf(const std::string& text) const;

    std::unique_ptr<Face> face;
    int currentSize;
};

}  // namespace Platform::UI
