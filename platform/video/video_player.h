#pragma once

#include <optional>

#include "platform/render/texture.h"
#include "platform/scene/scene_object.h"
#include "platform/video/theora.h"

namespace Platform {

/// A silent video, from an Ogg Theora file.
struct VideoClip : TheoraStream {
    static constexpr std::array<std::string_view, 1> kExtensions{".ogv"};
    static Asset<VideoClip> Load(const ResourceFile& file);

    /// Seconds.
    double Length() const { return static_cast<double>(Frames.size()) / FramesPerSecond; }
};

/// Plays a video into a texture, on unscaled time. At its end the last frame stays.
class VideoPlayer : public Component {
public:
    bool Loop = false;
    bool PlayAutomatically = true;  ///< Starts whenever it is switched on or given a clip.
    Event<> Finished;               ///< Also at the end of each loop.

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void OnUpdate() override;

    const Asset<VideoClip>& Clip() const { return clip; }
    void SetClip(Asset<VideoClip> newClip);
    /// Always the same texture, so that an image can be given it once. It takes the size of each clip.
    const Asset<Texture>& Output() const { return output; }

    /// From the beginning.
    void Play();
    void Stop() { decoder.reset(); }
    bool IsPlaying() const { return decoder.has_value(); }

private:
    void ShowCurrentFrame();

    Asset<VideoClip> clip;
    Asset<Texture> output = std::make_shared<Texture>(Image(Int2(1)));
    std::optional<TheoraDecoder> decoder;
    std::size_t decodedCount = 0;
    double elapsed = 0;  ///< Seconds.
};

}  // namespace Platform
