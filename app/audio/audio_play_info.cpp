/*
 * Remembers each started sound by source, clip and end time, and groups these records by key so
 * that they can be stopped together.
 */
#include "app/audio/audio_play_info.h"

namespace Tallowick::Core::Audio {

AudioPlayInfo::AudioPlayInfo(Ref<AudioSource> source, float delay)
    : _source(source), _clip(_source ? _source->Clip : nullptr) {
    if (_source && _source->Loop) {
        _finishAt = std::numeric_limits<float>::max();
    } else {
        // At game time 10, a clip of 2.5 seconds delayed by 1 ends at 13.5.
        _finishAt = Time::Now() + (_clip ? _clip->Length() : 0) + delay;
    }
}

bool AudioPlayInfo::IsPlaying() const {
    // A pooled source may have moved on to another clip; the old record then no longer counts as
    // playing, and `Stop` leaves the new sound alone.
    return _source && _clip && _source->Clip == _clip && _source->IsPlaying() && Time::Now() <= _finishAt;
}

void AudioPlayInfo::Stop() const {
    if (!IsPlaying()) return;
    _source->Stop();
    _source->Clip = nullptr;
}

void AudioPlayList::Add(AudioKey key, const AudioPlayInfo& info) {
    std::list<AudioPlayInfo>* records = _dict.Find(key);
    if (!records) {
        _dict[key] = {info};
        return;
    }
    records->push_back(info);
    for (auto& [each, list] : _dict) list.remove_if([](const AudioPlayInfo& record) { return !record.IsPlaying(); });
}

void AudioPlayList::StopAll() {
    for (auto& [key, records] : _dict) {
        for (const AudioPlayInfo& record : records) record.Stop();
        // Only the lists are emptied, so the map is not changed while it is walked.
        records.clear();
    }
}

void AudioPlayList::StopTargetKey(AudioKey key) {
    std::list<AudioPlayInfo>* records = _dict.Find(key);
    if (!records) return;
    for (const AudioPlayInfo& record : *records) record.Stop();
    records->clear();
}

}  // namespace Tallowick::Core::Audio
