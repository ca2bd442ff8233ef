/*
 * Plays a clip by decoding its frames as time passes. The decoder's existence is the playing
 * state: Play makes a new one and Stop drops it. Each update advances the time, shows the frame
 * that is due and looks for the end.
 */
#include "platform/video/video_player.h"

#include "platform/scene/shorthands.h"

namespace Platform {
namespace {

const RegisterComponent<VideoPlayer> kVideoPlayer;

}  // namespace

Asset<VideoClip> VideoClip::Load(const ResourceFile& file) {
    return std::make_shared<VideoClip>(VideoClip{TheoraStream::Read(file.Contents())});
}

void VideoPlayer::Describe(Fields& fields) {
    fields("Clip", clip)("Loop", Loop)("PlayAutomatically", PlayAutomatically).Method("Play", this, &VideoPlayer::Play);
}

void VideoPlayer::OnEnable() {
    if (PlayAutomatically) Play();
}

void VideoPlayer::OnUpdate() {
    if (!IsPlaying()) return;
    elapsed += Time::UnscaledDelta();
    ShowCurrentFrame();
    if (elapsed < clip->Length()) return;
    // Comes before the event, so that listeners find the player already restarted or stopped and
    // may call Play themselves.
    Loop ? Play() : Stop();
    Finished.Raise();
}

void VideoPlayer::SetClip(Asset<VideoClip> newClip) {
    Stop();
    clip = std::move(newClip);
    if (PlayAutomatically && IsRunning()) Play();
}

void VideoPlayer::Play() {
    if (!clip) return;
    decoder.emplace(clip->Headers);
    decodedCount = 0;
    elapsed = 0;
    ShowCurrentFrame();
}

void VideoPlayer::ShowCurrentFrame() {
    // At 10 frames a second, 0.25 seconds make 2 + 1 = 3 frames due. After a long step all the
    // missed ones are decoded, since later frames depend on them, but only the last is shown.
    const std::size_t dueCount =
        std::min(static_cast<std::size_t>(elapsed * clip->FramesPerSecond) + 1, clip->Frames.size());
    if (decodedCount == dueCount) return;
    while (decodedCount < dueCount) decoder->Decode(clip->Frames[decodedCount++]);
    output->SetPixels(decoder->Picture());
}

}  // namespace Platform
