#include "foundation/imaging/texture_scale_util.h"

#include <thread>

namespace Tallowick {

void TextureScaleUtil::ChangeScale(Texture* texture, int width, int height, bool useBilinear) {
    // A render texture keeps no pixels in memory, so there is nothing to read.
    if (!texture || texture->Pixels().IsEmpty()) {
        Log::Error("[TextureScaleUtil.ChangeScale] 텍스쳐가 정상적이지 않습니다.");
        return;
    }
    if (width <= 0 || height <= 0) {
        Log::Error("[TextureScaleUtil.ChangeScale] {} 가 정상적이지 않습니다.", width <= 0 ? "width" : "height");
        return;
    }

    TextureScaleUtil& job = Engine::Local<TextureScaleUtil>();
    const Image& source = texture->Pixels();
    job._textureColors.clear();
    for (const Pixel& pixel : source.Pixels()) job._textureColors.push_back(ToColor(pixel));
    job._newColors.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), Color{});

    const auto across = static_cast<float>(width);
    const auto up = static_cast<float>(height);
    if (useBilinear) {
        // The target's last pixel lands just short of the source's last, so that it still has a neighbour to blend.
        job._ratio = {1.0f / (across / static_cast<float>(source.Width() - 1)),
                      1.0f / (up / static_cast<float>(source.Height() - 1))};
    } else {
        job._ratio = {static_cast<float>(source.Width()) / across, static_cast<float>(source.Height()) / up};
    }
    job._orgWidth = source.Width();
    job._targetWidth = width;
    job.Run(useBilinear ? &TextureScaleUtil::BilinearScale : &TextureScaleUtil::PointScale, height);

    Image scaled({width, height});
    std::ranges::transform(job._newColors, scaled.Pixels().begin(), [](const Color& color) { return ToPixel(color); });
    texture->SetPixels(std::move(scaled));
    job._textureColors = {};
    job._newColors = {};
}

Color TextureScaleUtil::ColorLerpUnclamped(const Color& c1, const Color& c2, float value) {
    return c1 + (c2 - c1) * value;
}

std::vector<TextureScaleUtil::ThreadData> TextureScaleUtil::Slices(int height, int processors) {
    const int count = std::max(std::min(processors, height), 1);
    const int rows = height / count;
    std::vector<ThreadData> slices;
    for (int i = 0; i < count - 1; ++i) slices.push_back({i * rows, (i + 1) * rows});
    slices.push_back({(count - 1) * rows, height});
    return slices;
}

int TextureScaleUtil::ProcessorCount() {
    const std::optional<int>& forced = Engine::Local<TextureScaleUtil>().processors;
    return forced ? *forced : std::max(static_cast<int>(std::thread::hardware_concurrency()), 1);
}

void TextureScaleUtil::Run(Worker worker, int height) {
    const std::vector<ThreadData> slices = Slices(height, ProcessorCount());
    if (!_mutex) _mutex.emplace();
    _finishCount = static_cast<int>(slices.size());
    if (slices.size() < 2) {
        (this->*worker)(slices.data());
        return;
    }

    // The calling thread takes the last slice itself rather than wait idle.
    std::vector<std::jthread> threads;
    for (std::size_t i = 0; i + 1 < slices.size(); ++i) threads.emplace_back(worker, this, &slices[i]);
    (this->*worker)(&slices.back());
    Log::Info("Scaleing Process Begin.");
    // Joining makes every worker's rows visible here before the texture takes them.
    for (std::jthread& thread : threads) thread.join();
    const std::scoped_lock lock(*_mutex);
    Log::Assert(_finishCount == 0, "{} slices of a scaling job did not finish", _finishCount);
    Log::Info("Scaleing Process End.");
}

void TextureScaleUtil::FinishSlice() {
    if (!_mutex) _mutex.emplace();  // A worker called outside of a job; in one, the job has made it.
    const std::scoped_lock lock(*_mutex);
    --_finishCount;
}

const Color& TextureScaleUtil::SourceAt(int column, int row) const {
    const int height = static_cast<int>(_textureColors.size()) / _orgWidth;
    const auto place = static_cast<std::size_t>(std::clamp(row, 0, height - 1)) * _orgWidth;
    return _textureColors[place + std::clamp(column, 0, _orgWidth - 1)];
}

void TextureScaleUtil::BilinearScale(const ThreadData* obj) {
    if (!obj) {
        FinishSlice();
        Log::Error("obj is null");
        return;
    }
    const auto count = static_cast<int>(_textureColors.size());
    for (int y = obj->Start; y < obj->End; ++y) {
        const auto fy = static_cast<int>(std::floor(static_cast<float>(y) * _ratio.y));
        const int row1 = fy * _orgWidth;
        const int row2 = (fy + 1) * _orgWidth;
        const int out = y * _targetWidth;
        const float ty = static_cast<float>(y) * _ratio.y - static_cast<float>(fy);
        for (int x = 0; x < _targetWidth; ++x) {
            const auto fx = static_cast<int>(std::floor(static_cast<float>(x) * _ratio.x));
            const float tx = static_cast<float>(x) * _ratio.x - static_cast<float>(fx);
            // A source under two pixels in a direction has no neighbour there: the corner is held to the edge.
            for (const int rowStart : {row1, row2}) {
                for (const int column : {fx, fx + 1}) {
                    if (rowStart + column >= count) Log::Error("{}, {}, {}", count, rowStart, column);
                }
            }
            const Color top = ColorLerpUnclamped(SourceAt(fx, fy), SourceAt(fx + 1, fy), tx);
            const Color bottom = ColorLerpUnclamped(SourceAt(fx, fy + 1), SourceAt(fx + 1, fy + 1), tx);
            _newColors[out + x] = ColorLerpUnclamped(top, bottom, ty);
        }
    }
    FinishSlice();
}

void TextureScaleUtil::PointScale(const ThreadData* obj) {
    if (!obj) {
        FinishSlice();
        return;
    }
    for (int y = obj->Start; y < obj->End; ++y) {
        const auto row = static_cast<int>(_ratio.y * static_cast<float>(y));
        const int out = y * _targetWidth;
        // The column is found apart from the row: summed in floats, a large source's index would drift.
        for (int x = 0; x < _targetWidth; ++x)
            _newColors[out + x] = SourceAt(static_cast<int>(_ratio.x * static_cast<float>(x)), row);
    }
    FinishSlice();
}

}  // namespace Tallowick
