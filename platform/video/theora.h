#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/render/image.h"

namespace Platform {

/// The Theora stream of an Ogg file, taken apart. Any other stream in the file, such as sound, is left out.
struct TheoraStream {
    Int2 Size{0};
    double FramesPerSecond = 0;
    std::vector<std::string> Headers;
    std::vector<std::string> Frames;  ///< Each but the first may depend on the ones before it.

    /// Throws a `DataError` for a file that is damaged or cut short.
    static TheoraStream Read(std::string_view file);
};

/// Decodes the frames of one stream, which must be handed to it in order.
class TheoraDecoder {
public:
    /// Throws a `DataError` for headers that describe no video we can show.
    explicit TheoraDecoder(const std::vector<std::string>& headers);
    ~TheoraDecoder();

    Int2 Size() const;
    double FramesPerSecond() const;
    /// A frame that cannot be decoded leaves the picture as it was.
    void Decode(const std::string& frame);
    Image Picture() const;

private:
    struct State;
    std::unique_ptr<State> state;
};

/// An Ogg Theora file of `frames`, which all have one size.
std::string WriteTheora(std::span<const Image> frames, int framesPerSecond);

}  // namespace Platform
