#pragma once

#include <map>

#include "game/core/common.h"
#include "platform/animation/tween.h"
#include "platform/audio/audio_clip.h"

namespace Hollowpine::Kitchenline {

using namespace Platform;

/// The effects that the template's scenes play by name.
enum class AudioID { Money = 0, Pop = 1, Trash = 2, Bin = 3, Magical = 4, Kaching = 5 };

/// One effect's clip.
struct AudioData {
    AudioID id = AudioID::Money;
    Asset<AudioClip> clip;

    void Describe(Fields& fields) { fields("id", id)("clip", clip); }
};

/// The template's music and effects, one for the run: a later one removes itself. Music changes fade.
class AudioManager : public Component {
public:
    /// The live one, or none.
    static Ref<AudioManager> Instance();

    void Describe(Fields& fields) override;
    void OnCreate() override;

    /// Nothing for no clip, or for the clip that is playing already.
    void PlayBGM(const Asset<AudioClip>& clip, bool loop, bool fade);
    /// With `pauseBGM` the music stops for the clip's length and then rises again from silence.
    void PlaySFX(const Asset<AudioClip>& clip, bool pauseBGM);
    /// Nothing for an effect without a clip.
    void PlaySFX(AudioID id, bool pauseBGM);

private:
    Routine ChangeBGM(Asset<AudioClip> clip, bool loop, bool fade);
    Routine ResumeBGM(float seconds);
    Tween FadeBGM(float volume) const;

    Ref<AudioSource> BGMPlayer;
    Ref<AudioSource> SFXPlayer;
    float fadeDuration = 0.75f;  ///< Seconds.
    std::vector<AudioData> SFXList;
    std::map<AudioID, AudioData> SFXLookup;
    Asset<AudioClip> currentBGM;
    float originalBGMVolume = 1;  ///< The music's full volume.
};

}  // namespace Hollowpine::Kitchenline
