/*
 * Plays music on one dedicated source and effects on a pool of reused ones, behind static
 * functions that mostly go through a single engine-held instance. A single play by path fetches a
 * record from the clip cache, starts its clip on a source, chains the source to the record so that
 * the cache knows the clip is sounding, and registers the playback under a key for a later stop. A
 * play by clip skips the cache. Two coroutines run beside this: one steps through a music list,
 * the other moves the listener.
 */
#include "app/audio/audio_manager.h"

namespace Tallowick::Core::Audio {

AudioManager& AudioManager::Instance() {
    // These figures count only when no manager exists yet. Different ones need a call to `Init`
    // before the first call that comes through here.
    Init(64, 64, 32);
    return *Engine::Local<Memory>()._instance;
}

void AudioManager::Init(int sfxPoolingCount, int autoClearCondition, int autoClearTargetCount) {
    Ref<AudioManager>& instance = Engine::Local<Memory>()._instance;
    if (instance) return;
    const Ref<SceneObject> object = CurrentScene().Create("AudioManager");
    instance = object->AddComponent<AudioManager>();
    instance->OnInit(sfxPoolingCount, autoClearCondition, autoClearTargetCount);
    object->KeepAcrossScenes();
}

void AudioManager::OnInit(int sfxPoolingCount, int autoClearCondition, int autoClearTargetCount) {
    Scene& scene = CurrentScene();
    _listener = scene.Create("Listener", &Object())->AddComponent<AudioListener>();
    _bgm = scene.Create("BGM", &Object())->AddComponent<AudioSource>([](AudioSource& source) {
        source.SpatialBlend = 0;
        source.Priority = kMusicPriority;
        source.PlayOnCreate = false;
    });
    const Ref<SceneObject> pool = scene.Create("SFXPool", &Object());
    _sfxPool.clear();
    // A count of 0 or less leaves the pool empty, and every effect then fails in `GetSource`. With
    // 64 sources the names run from SFX_00 to SFX_63.
    for (int index = 0; index < sfxPoolingCount; ++index) {
        _sfxPool.push_back(scene.Create(fmt::format("SFX_{:02}", index), pool)->AddComponent<AudioSource>());
    }
    // The constructor raises low counts to its least values: 10 and 4 become 16 and 8.
    _cachedAudio = Audio::CacheAudio(autoClearCondition, autoClearTargetCount);
    _playList = {};
    _lastPlayedIndex = -1;
    // The stored switches can be applied only now that the sources exist. Reading them touches the
    // preferences alone, so it does not come back through `Instance()`.
    if (IsMuteBGM()) SetMute(true, true);
    if (IsMuteSFX()) SetMute(false, true);
}

bool AudioManager::IsMuteBGM() {
    return Prefs().GetInt(kMuteBgmKey) == 1;
}

void AudioManager::SetIsMuteBGM(bool isMute) {
    // Written first: if `Instance()` has to make the manager, `OnInit` already reads the new
    // value.
    Prefs().SetInt(kMuteBgmKey, isMute ? 1 : 0);
    Instance().SetMute(true, isMute);
}

bool AudioManager::IsMuteSFX() {
    return Prefs().GetInt(kMuteSfxKey) == 1;
}

void AudioManager::SetIsMuteSFX(bool isMute) {
    Prefs().SetInt(kMuteSfxKey, isMute ? 1 : 0);
    Instance().SetMute(false, isMute);
}

bool AudioManager::IsPlayingBGM() {
    const Ref<AudioSource>& music = Instance()._bgm;
    return music && music->IsPlaying();
}

bool AudioManager::CacheAudio(const std::string& resourcePath, bool preloadData) {
    return Instance()._cachedAudio.Cache(resourcePath, preloadData);
}

void AudioManager::ClearAudio_All() {
    // Playback stops first because finalising a record unloads the samples of its clip.
    StopAudio_All();
    Instance()._cachedAudio.ClearAudio_All();
}

void AudioManager::ClearAudio_BasedOnPriority(int targetRemaingCount) {
    Instance()._cachedAudio.ClearAudio_BasedOnPriority(targetRemaingCount);
}

AudioPlayInfo AudioManager::PlayBGM(const std::string& resourcePath, float volume, float pitch, bool loop, float delay,
                                    bool force) {
    AudioManager& manager = Instance();
    // The old music ends before the new clip is looked up, so a play that fails leaves silence.
    manager.StopMusic();
    const std::shared_ptr<ClipInfo> record = manager._cachedAudio.GetClipInfo(resourcePath, false);
    if (!record || !manager.StartMusic(record->Clip(), volume, pitch, loop, delay, force)) return {};
    // Chained only after the start: the chain drops a source that is not playing this record's
    // clip.
    record->Chain(manager._bgm);
    return manager.Register(OwnKey(), manager._bgm, delay);
}

AudioPlayInfo AudioManager::PlayBGM(const Asset<AudioClip>& clip, float volume, float pitch, bool loop, float delay,
                                    bool force) {
    AudioManager& manager = Instance();
    manager.StopMusic();
    if (!manager.StartMusic(clip, volume, pitch, loop, delay, force)) return {};
    return manager.Register(OwnKey(), manager._bgm, delay);
}

AudioPlayInfo AudioManager::PlayBGMList(std::vector<std::string> resourcePaths, float volume, float pitch, bool loop) {
    AudioManager& manager = Instance();
    // Only the old list's routine is stopped here. Music that is sounding goes on until `PlayList`
    // starts a track.
    manager._bgmListRoutine.Stop();
    manager._bgmListRoutine = manager.StartRoutine(manager.PlayList(std::move(resourcePaths), volume, pitch, loop));
    return manager.Register(OwnKey(), manager._bgm, 0);
}

void AudioManager::StopBGMList() {
    Instance().StopMusic();
}

AudioPlayInfo AudioManager::PlaySFX(const std::string& resourcePath, float volume, float pitch, bool loop, float delay,
                                    const PlayOption3D& option3D) {
    return Instance().PlayEffect(nullptr, resourcePath, volume, pitch, loop, delay, option3D);
}

AudioPlayInfo AudioManager::PlaySFX(AudioKey key, const std::string& resourcePath, float volume, float pitch, bool loop,
                                    float delay, const PlayOption3D& option3D) {
    return Instance().PlayEffect(key, resourcePath, volume, pitch, loop, delay, option3D);
}

AudioPlayInfo AudioManager::PlaySFX(const Asset<AudioClip>& clip, float volume, float pitch, bool loop, float delay,
                                    const PlayOption3D& option3D) {
    return PlaySFX(nullptr, clip, volume, pitch, loop, delay, option3D);
}

AudioPlayInfo AudioManager::PlaySFX(AudioKey key, const Asset<AudioClip>& clip, float volume, float pitch, bool loop,
                                    float delay, const PlayOption3D& option3D) {
    AudioManager& manager = Instance();
    const Ref<AudioSource> source = manager.StartEffect(clip, volume, pitch, loop, delay, option3D);
    return source ? manager.Register(key, source, delay) : AudioPlayInfo();
}

void AudioManager::StopAudio_All() {
    Instance()._playList.StopAll();
}

void AudioManager::StopAudio_TargetKey(AudioKey key) {
    Instance()._playList.StopTargetKey(key);
}

void AudioManager::SetListener_Position(const Vec3& worldPosition) {
    // While `FollowTarget` runs, its next step overwrites this position.
    if (const Ref<AudioListener>& listener = Instance()._listener) listener->GetTransform().SetPosition(worldPosition);
}

void AudioManager::SetListener_AutoPositioning(Ref<SceneObject> target) {
    AudioManager& manager = Instance();
    // The old routine has to end first, or two would move the listener by turns. A null target
    // therefore switches following off: the new routine warns and ends.
    manager._listenerRoutine.Stop();
    manager._listenerRoutine = manager.StartRoutine(manager.FollowTarget(target));
}

void AudioManager::SetSfxMixer(const AudioMixerGroup& mixerGroup) {
    // The group is set on the sources but not kept by the manager, so this has to come after the
    // manager is made.
    const Ref<AudioManager>& manager = Engine::Local<Memory>()._instance;
    if (!manager) {
        Log::Warning("[AudioManager - SetSfxMixer] _instance is null !");
        return;
    }
    for (const Ref<AudioSource>& source : manager->_sfxPool) {
        if (source) source->Group = mixerGroup;
    }
}

void AudioManager::SetMute(bool isBGM, bool isMute) {
    if (isBGM) {
        if (_bgm) _bgm->Mute = isMute;
        return;
    }
    for (const Ref<AudioSource>& source : _sfxPool) {
        if (source) source->Mute = isMute;
    }
}

Ref<AudioSource> AudioManager::GetSource(bool isBGM) {
    if (isBGM) return _bgm;
    const int count = static_cast<int>(_sfxPool.size());
    // The search begins after the source handed out last and goes round once. With 4 sources and a
    // last index of 1 it tries 2, 3, 0, 1; with a last index of 3, or -1 at the start, it begins
    // at 0. An empty pool skips the loop, so the remainder by `count` is never taken with 0.
    const int start = _lastPlayedIndex + 1 < count ? std::max(_lastPlayedIndex + 1, 0) : 0;
    for (int step = 0; step < count; ++step) {
        const int index = (start + step) % count;
        const Ref<AudioSource>& source = _sfxPool[static_cast<std::size_t>(index)];
        if (source && !source->IsPlaying()) {
            _lastPlayedIndex = index;
            return source;
        }
    }
    Log::Warning("[AudioManager - GetSource] Need more SFX's Source !");
    return {};
}

void AudioManager::StopMusic() {
    std::exchange(_bgmListRoutine, {}).Stop();
    if (_bgm) _bgm->Stop();
}

bool AudioManager::StartMusic(const Asset<AudioClip>& clip, float volume, float pitch, bool loop, float delay,
                              bool force) {
    const Ref<AudioSource> source = GetSource(true);
    if (!clip || !source) return false;
    // Set before the check below, so a call for the clip already playing changes its sound without
    // a restart; `delay` is then ignored.
    source->Volume = volume;
    source->Pitch = pitch;
    source->Loop = loop;
    if (source->IsPlaying()) {
        if (source->Clip != clip || force) {
            source->Stop();
        } else {
            return true;
        }
    }
    source->Clip = clip;
    delay > 0 ? source->PlayDelayed(delay) : source->Play();
    return true;
}

Ref<AudioSource> AudioManager::StartEffect(const Asset<AudioClip>& clip, float volume, float pitch, bool loop,
                                           float delay, const PlayOption3D& option3D) {
    // Checked before `GetSource`, so a missing clip does not use up a turn in the pool.
    if (!clip) return {};
    const Ref<AudioSource> source = GetSource(false);
    if (!source) return {};
    // A pooled source still carries the last effect's values, so these are overwritten and the
    // option below replaces place and distances. Muting and mixer group stay as they were set for
    // the whole pool.
    source->Clip = clip;
    source->Volume = volume;
    source->Pitch = pitch;
    source->Loop = loop;
    (option3D == PlayOption3D::Empty ? PlayOption3D::GenerateDefaultOption() : option3D).ApplyOption(source);
    delay > 0 ? source->PlayDelayed(delay) : source->Play();
    return source;
}

AudioPlayInfo AudioManager::PlayEffect(AudioKey key, const std::string& resourcePath, float volume, float pitch,
                                       bool loop, float delay, const PlayOption3D& option3D) {
    const std::shared_ptr<ClipInfo> record = _cachedAudio.GetClipInfo(resourcePath, false);
    if (!record) return {};
    const Ref<AudioSource> source = StartEffect(record->Clip(), volume, pitch, loop, delay, option3D);
    if (!source) return {};
    record->Chain(source);
    return Register(key, source, delay);
}

AudioPlayInfo AudioManager::Register(AudioKey key, const Ref<AudioSource>& source, float delay) {
    // The record reads clip and loop flag from the source, so the source must have been started
    // before this.
    const AudioPlayInfo info(source, delay);
    _playList.Add(key ? key : OwnKey(), info);
    return info;
}

Routine AudioManager::PlayList(std::vector<std::string> resourcePaths, float volume, float pitch, bool loop) {
    // Holding the records keeps them usable after a clear by priority drops them from the cache.
    // Those finalised by `ClearAudio_All` have no clip any more and count as misses below.
    std::vector<std::shared_ptr<ClipInfo>> tracks;
    for (const std::string& path : resourcePaths) {
        if (path.empty()) continue;
        if (std::shared_ptr<ClipInfo> record = _cachedAudio.GetClipInfo(path, false)) tracks.push_back(record);
    }
    // A missing music source counts as ended, so the list does not wait for it forever; the next
    // starts then fail and end the loop.
    const auto hasEnded = [this] { return !_bgm || !_bgm->IsPlaying(); };
    // Misses are counted in a row, so a list whose every track fails ends however often it wraps, and a track that
    // starts always takes a frame: the list can never spin within one.
    std::size_t misses = 0;
    for (std::size_t index = 0; index < tracks.size();) {
        // The track itself must not loop, or the list would never move on. Forcing makes the first
        // track start over even if its clip is already playing.
        const bool isStarted = StartMusic(tracks[index]->Clip(), volume, pitch, false, 0, true);
        // The index moves on whether or not the track started. After the last of 3 tracks it
        // becomes 3, which ends the list, or 0 with `loop`.
        if (++index == tracks.size() && loop) index = 0;
        if (isStarted) {
            misses = 0;
            co_await Until(hasEnded);
            co_await NextFrame();
        } else if (++misses >= tracks.size()) {
            break;
        }
    }
    _bgmListRoutine = {};
}

Routine AudioManager::FollowTarget(Ref<SceneObject> target) {
    if (!_listener) {
        Log::Warning("[AudioManager - CoroutineListener_AutoPositioning] Listener is null !");
        co_return;
    }
    if (!target) {
        Log::Warning("[AudioManager - CoroutineListener_AutoPositioning] Target is null !");
        co_return;
    }
    // Both are tested again each frame, since either may go away while the routine is suspended.
    while (_listener && target) {
        _listener->GetTransform().SetPosition(target->Position());
        co_await NextFrame();
    }
}

}  // namespace Tallowick::Core::Audio
