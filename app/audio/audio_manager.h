#pragma once

#include "app/audio/audio_play_info.h"
#include "app/audio/cache_audio.h"
#include "app/audio/play_option_3d.h"

namespace Tallowick::Core::Audio {

/// The framework's player of music and effects: one music source, a pool of effect sources taken in turn, a cache of
/// clips by resource path, the running playbacks by key, the stored mute switches, and a listener that may follow an
/// object. It is made on first use and lives through changes of scene.
///
///     AudioManager::PlayBGM("music/morning");
///     AudioManager::PlaySFX(this, "sounds/door");
///     AudioManager::StopAudio_TargetKey(this);
///
/// A play that fails returns an empty record; a clip that does not load and a busy pool are also logged as warnings.
class AudioManager : public Component {
public:
    static constexpr std::string_view kMuteBgmKey = "IsMuteBGM";  ///< Preferences; 1 is muted.
    static constexpr std::string_view kMuteSfxKey = "IsMuteSFX";
    static constexpr int kMusicPriority = 200;

    /// The manager, made with `Init(64, 64, 32)` when there is none.
    static AudioManager& Instance();
    /// Makes the manager with so many effect sources and cache counts, unless there is one already.
    static void Init(int sfxPoolingCount, int autoClearCondition, int autoClearTargetCount);

    static bool IsMuteBGM();
    static void SetIsMuteBGM(bool isMute);
    static bool IsMuteSFX();
    static void SetIsMuteSFX(bool isMute);
    static bool IsPlayingBGM();

    /// Loads a clip into the cache ahead of its first play; see `CacheAudio::Cache`.
    static bool CacheAudio(const std::string& resourcePath, bool preloadData);
    /// Stops every registered playback, then finalises and drops every cached clip.
    static void ClearAudio_All();
    static void ClearAudio_BasedOnPriority(int targetRemaingCount);

    /// Ends any music list and starts the clip on the music source. The same clip starts over.
    static AudioPlayInfo PlayBGM(const std::string& resourcePath, float volume = 1, float pitch = 1, bool loop = true,
                                 float delay = 0, bool force = false);
    static AudioPlayInfo PlayBGM(const Asset<AudioClip>& clip, float volume = 1, float pitch = 1, bool loop = true,
                                 float delay = 0, bool force = false);
    /// Plays the clips that load one after the other, over again with `loop`. The record is of the first.
    static AudioPlayInfo PlayBGMList(std::vector<std::string> resourcePaths, float volume = 1, float pitch = 1,
                                     bool loop = true);
    /// Ends the music list and stops the music.
    static void StopBGMList();

    /// Plays on the next free effect source, grouped under `key` or, without one, under the manager's class.
    /// `PlayOption3D::Empty` stands for the default option.
    static AudioPlayInfo PlaySFX(const std::string& resourcePath, float volume = 1, float pitch = 1, bool loop = false,
                                 float delay = 0, const PlayOption3D& option3D = PlayOption3D::Empty);
    static AudioPlayInfo PlaySFX(AudioKey key, const std::string& resourcePath, float volume = 1, float pitch = 1,
                                 bool loop = false, float delay = 0,
                                 const PlayOption3D& option3D = PlayOption3D::Empty);
    static AudioPlayInfo PlaySFX(const Asset<AudioClip>& clip, float volume = 1, float pitch = 1, bool loop = false,
                                 float delay = 0, const PlayOption3D& option3D = PlayOption3D::Empty);
    static AudioPlayInfo PlaySFX(AudioKey key, const Asset<AudioClip>& clip, float volume = 1, float pitch = 1,
                                 bool loop = false, float delay = 0,
                                 const PlayOption3D& option3D = PlayOption3D::Empty);

    static void StopAudio_All();
    static void StopAudio_TargetKey(AudioKey key);
    static void StopAudio_PlayInfo(const AudioPlayInfo& info) { info.Stop(); }

    static void SetListener_Position(const Vec3& worldPosition);
    /// Keeps the listener on `target`, each frame, until either is gone.
    static void SetListener_AutoPositioning(Ref<SceneObject> target);
    /// Sends every effect source through `mixerGroup`. It makes no manager: without one it only warns.
    static void SetSfxMixer(const AudioMixerGroup& mixerGroup);

private:
    struct Memory {
        Ref<AudioManager> _instance;
    };

    static AudioKey OwnKey() { return &typeid(AudioManager); }

    void OnInit(int sfxPoolingCount, int autoClearCondition, int autoClearTargetCount);
    void SetMute(bool isBGM, bool isMute);
    /// The music source, or the next effect source that is not playing.
    Ref<AudioSource> GetSource(bool isBGM);
    /// Stops the music list and the music.
    void StopMusic();
    /// Starts `clip` on the music source, unless it plays the clip already and `force` is not set.
    bool StartMusic(const Asset<AudioClip>& clip, float volume, float pitch, bool loop, float delay, bool force);
    /// The effect source that now plays `clip`, or none.
    Ref<AudioSource> StartEffect(const Asset<AudioClip>& clip, float volume, float pitch, bool loop, float delay,
                                 const PlayOption3D& option3D);
    AudioPlayInfo PlayEffect(AudioKey key, const std::string& resourcePath, float volume, float pitch, bool loop,
                             float delay, const PlayOption3D& option3D);
    AudioPlayInfo Register(AudioKey key, const Ref<AudioSource>& source, float delay);
    Routine PlayList(std::vector<std::string> resourcePaths, float volume, float pitch, bool loop);
    Routine FollowTarget(Ref<SceneObject> target);

    Ref<AudioListener> _listener;            ///< On the child "Listener".
    Ref<AudioSource> _bgm;                   ///< On the child "BGM": everywhere alike, and important.
    std::vector<Ref<AudioSource>> _sfxPool;  ///< "SFXPool/SFX_00" on.
    Audio::CacheAudio _cachedAudio{64, 32};
    AudioPlayList _playList;
    RoutineHandle _bgmListRoutine;   ///< The music list, while it plays.
    RoutineHandle _listenerRoutine;  ///< The listener's following, while it goes on.
    int _lastPlayedIndex = -1;       ///< In `_sfxPool`, of the last effect started.
};

}  // namespace Tallowick::Core::Audio
