#pragma once

#include <list>

#include "foundation/common.h"
#include "platform/audio/audio_source.h"
#include "platform/base/ordered_map.h"

namespace Tallowick::Core::Audio {

/// Names a group of playbacks that stop together: any object's address, such as the component that played them.
/// Playbacks without a caller's key are grouped under `&typeid(AudioManager)`.
using AudioKey = const void*;

/// One sound that was started: on which source, with which clip, and until when.
class AudioPlayInfo {
public:
    /// What a failed play returns: no source, no clip.
    AudioPlayInfo() = default;
    /// What `source` has just been asked to play, after `delay` seconds.
    AudioPlayInfo(Ref<AudioSource> source, float delay);

    const Ref<AudioSource>& Source() const { return _source; }
    /// The source still plays this clip, and the game time has not passed its end.
    bool IsPlaying() const;
    /// Stops the source and takes its clip away, if it still plays this sound.
    void Stop() const;

private:
    Ref<AudioSource> _source;
    Asset<AudioClip> _clip;  ///< The source's clip when the sound began.
    double _finishAt = 0;    ///< Game time at which it ends; the largest float for a loop.
};

/// The playbacks that are running, grouped by key.
class AudioPlayList {
public:
    /// Adding to a known key also forgets every record, of any key, that has stopped playing.
    void Add(AudioKey key, const AudioPlayInfo& info);
    /// Stops every record; the keys stay, with empty lists.
    void StopAll();
    void StopTargetKey(AudioKey key);

private:
    OrderedMap<AudioKey, std::list<AudioPlayInfo>> _dict;
};

}  // namespace Tallowick::Core::Audio
