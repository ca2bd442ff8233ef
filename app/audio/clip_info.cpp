/*
 * Counts the plays of one clip and tracks the sources still playing it, which tells the cache
 * which clips are sounding.
 */
#include "app/audio/clip_info.h"

namespace Tallowick::Core::Audio {

bool ClipInfo::HasValidChain() {
    UpdateChain();
    return _chain && !_chain->empty();
}

void ClipInfo::Chain(const Ref<AudioSource>& source) {
    if (!source) {
        Log::Warning("[ClipInfo - Chain] AudioSource is null !");
        return;
    }
    if (!_chain) {
        Log::Warning("[ClipInfo - Chain] Linked is null !");
        return;
    }
    // Pruning at each play keeps the list from growing, while the count goes on rising.
    UpdateChain();
    _chain->push_back(source);
    ++_priority;
}

void ClipInfo::UpdateChain() {
    if (!_chain) return;
    std::erase_if(*_chain, [&](const Ref<AudioSource>& source) {
        return !source || !source->IsPlaying() || source->Clip != _clip;
    });
}

void ClipInfo::Finalized() {
    if (_clip) _clip->UnloadData();
    _clip = nullptr;
    _priority = 0;
    _chain.reset();
}

}  // namespace Tallowick::Core::Audio
