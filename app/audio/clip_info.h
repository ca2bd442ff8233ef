#pragma once

#include <list>

#include "foundation/common.h"
#include "platform/audio/audio_source.h"

namespace Tallowick::Core::Audio {

/// One clip of the cache: where it came from, how often it was played, and the sources that are playing it.
class ClipInfo {
public:
    ClipInfo(std::string path, Asset<AudioClip> clip) : _path(std::move(path)), _clip(std::move(clip)) {}

    const std::string& Path() const { return _path; }
    /// None once finalised.
    const Asset<AudioClip>& Clip() const { return _clip; }
    /// How many plays were chained to it.
    std::uint32_t Priority() const { return _priority; }

    /// Some source is still playing the clip; finalised records have none.
    bool HasValidChain();
    /// Counts a play of the clip on `source`, and keeps the source while it plays the clip.
    void Chain(const Ref<AudioSource>& source);
    /// Lets go of the sources that are gone, have stopped, or have moved on to another clip.
    void UpdateChain();
    /// Frees the clip's samples and drops the clip, the count and the chain; nothing can be chained after this.
    void Finalized();

private:
    std::string _path;            ///< The resource path it was loaded from.
    Asset<AudioClip> _clip;       ///< The clip, shared with the resources.
    std::uint32_t _priority = 0;  ///< Plays counted, which keep it in the cache.
    /// The sources that were started with the clip; none once finalised.
    std::optional<std::list<Ref<AudioSource>>> _chain{std::in_place};
};

}  // namespace Tallowick::Core::Audio
