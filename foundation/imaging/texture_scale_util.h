#pragma once

#include <mutex>
#include <optional>
#include <vector>

#include "foundation/common.h"
#include "platform/render/texture.h"

namespace Tallowick {

/// Resizes a texture in memory, by nearest pixel or bilinear sampling, with its rows split over worker threads.
///
/// One job runs at a time: its state belongs to the running engine, and the workers share it.
class TextureScaleUtil {
public:
    /// One slice of target rows, from `Start` up to but not including `End`.
    struct ThreadData {
        int Start = 0;
        int End = 0;
    };

    /// Replaces the pixels of a readable texture by the same picture at `width` × `height`. Returns when they are in.
    static void ChangeScale(Texture* texture, int width, int height, bool useBilinear = true);
    /// `c1 + (c2 - c1) * value` for each channel, `value` unclamped.
    static Color ColorLerpUnclamped(const Color& c1, const Color& c2, float value);

    /// The slices of `height` rows for `processors` threads: no empty one, and the remainder goes with the last.
    static std::vector<ThreadData> Slices(int height, int processors);
    /// The processors that the job spreads over: the machine's, unless a test has said otherwise.
    static int ProcessorCount();
    static void OverrideProcessorCount(std::optional<int> count) {
        Engine::Local<TextureScaleUtil>().processors = count;
    }

    // The workers. Each fills the target rows of its slice, and counts itself done, even without a slice.
    void BilinearScale(const ThreadData* obj);
    void PointScale(const ThreadData* obj);

private:
    using Worker = void (TextureScaleUtil::*)(const ThreadData*);

    void Run(Worker worker, int height);
    void FinishSlice();
    /// The source pixel at a column and row, held to the edge of the source.
    const Color& SourceAt(int column, int row) const;

    std::vector<Color> _textureColors;  ///< The source, row after row from the bottom.
    std::vector<Color> _newColors;      ///< The target, laid out the same way.
    Vec2 _ratio{0};                     ///< Source pixels per target pixel, across and up.
    int _orgWidth = 0;                  ///< Source pixels across.
    int _targetWidth = 0;               ///< Target pixels across.
    int _finishCount = 0;               ///< Slices still running.
    std::optional<std::mutex> _mutex;   ///< Guards `_finishCount`; made for the first job and kept.
    std::optional<int> processors;      ///< Set by a test in place of the machine's count.
};

}  // namespace Tallowick
