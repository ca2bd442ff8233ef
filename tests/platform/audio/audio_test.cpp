/*
 * Plays generated tones through the audio sources and measures what comes out, either as sound or
 * as the time until a source stops. Most tests open a loopback instead of a device, so the mix can
 * be read back frame by frame and judged by loudness and frequency. The fixture writes two tones
 * and a mixer with nested groups, and opens a scene with a listener and one source, the Radio.
 * Listen moves the game and the mix on together and therefore uses up playing time.
 */
#include "platform/audio/audio_output.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/sound_device.h"
#include "tests/support/engine_test.h"

namespace Testing {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

Wave Tone(float hertz, float seconds) {
    Wave tone{22050, 1, std::vector<float>(std::size_t(22050 * seconds))};
    for (std::size_t i = 0; i < tone.Samples.size(); ++i)
        tone.Samples[i] = 0.3f * std::sin(2 * kPi * hertz * float(i) / 22050);
    // At a peak of 0.3 the root mean square of the tone is 0.3 / sqrt(2), about 0.21.
    return tone;
}

/// The root mean square of a channel of the mix.
float Loudness(const Wave& mix, int channel = 0) {
    double sum = 0;
    for (std::size_t i = channel; i < mix.Samples.size(); i += 2) sum += mix.Samples[i] * mix.Samples[i];
    // The mix interleaves two channels, so the sum covers half of the samples; hence the factor 2.
    // The mix must not be empty.
    return float(std::sqrt(sum * 2 / double(mix.Samples.size())));
}

// Counts how often the left channel rises through zero. Over a tenth of a second one rise more or
// less shifts the result by 10 hertz, so a check needs a tolerance above that.
float Frequency(const Wave& mix) {
    int rises = 0;
    for (std::size_t i = 2; i < mix.Samples.size(); i += 2) rises += mix.Samples[i - 2] < 0 && mix.Samples[i] >= 0;
    return float(rises) / mix.Seconds();
}

class AudioTest : public EngineTest {
protected:
    AudioTest() {
        WriteContent("test/hum.wav", WriteWav(Tone(440, 1)));
        WriteContent("test/ping.wav", WriteWav(Tone(1000, 0.5f)));
        WriteContent("test/mixer.json", R"({"Groups": [
            {"Name": "Master", "Parameter": "master"}, {"Name": "Music", "Parent": "Master", "Parameter": "music"}]})");
        OpenScene(R"([{"name": "Ears", "components": {"AudioListener": {}}},
                      {"name": "Radio", "components": {"AudioSource": {"Clip": "test/hum", "Group": "test/mixer#Music"}}}])");
    }

    static AudioSource& Radio() { return Get<AudioSource>("Radio"); }

    double SecondsUntilItEnds() {
        // Unscaled time is used because a test may set the time scale to 0, which does not hold up
        // a sound.
        const double start = Time::Unscaled();
        EXPECT_TRUE(RunUntil([] { return !Radio().IsPlaying(); }));
        return Time::Unscaled() - start;
    }

    /// A tenth of a second of the mix, after two frames in which changes settle.
    Wave Listen() {
        Wave heard;
        for (int frame = 0; frame < 8; ++frame) {
            Step();
            const Wave mix = ReadAudioLoopback(kFrame);
            // Frames 0 to 2 overwrite one another, which drops the first two; the five after them
            // are appended. A call thus keeps six frames but plays eight.
            if (frame <= 2) heard = mix;
            if (frame > 2) heard.Samples.insert(heard.Samples.end(), mix.Samples.begin(), mix.Samples.end());
        }
        return heard;
    }
};

TEST_F(AudioTest, AWavFileSurvivesTheRoundTripAndNoDamageToItCrashes) {
    const Wave wave{8000, 2, {0, 0.5f, -1, 2}};
    const std::string file = WriteWav(wave);
    // The 2 lies outside the range of a sample and comes back cut to 1.
    EXPECT_THAT(ReadWav(file).Samples, testing::Pointwise(testing::FloatNear(1e-4f), {0.f, 0.5f, -1.f, 1.f}));
    EXPECT_EQ(ReadWav(file).Seconds(), wave.Seconds());

    for (std::size_t i = 0; i < file.size(); ++i) {
        // Every cut, from the empty file to one byte short, has to be refused.
        EXPECT_THROW(ReadWav(file.substr(0, i)), DataError) << i;
        for (const int byte : {0, 3, 8, 24, 255}) {
            std::string damaged = file;
            // A damaged byte may do no harm, or may for instance turn the channel count into 0.
            // The reader must then throw a DataError or still give a finite length; another
            // exception fails the test.
            damaged[i] = char(byte);
            try {
                EXPECT_TRUE(std::isfinite(ReadWav(damaged).Seconds()));
            } catch (const DataError&) {
            }
        }
    }
}

TEST_F(AudioTest, DamagedContentGivesAnErrorThatNamesTheFile) {
    WriteContent("test/noise.wav", "not a sound");
    // Each group is the other's parent, so a walk up to the root would never end.
    WriteContent("test/ring.json", R"({"Groups": [{"Name": "A", "Parent": "B"}, {"Name": "B", "Parent": "A"}]})");
    EXPECT_FALSE(LoadAsset<AudioClip>("test/noise"));
    EXPECT_FALSE(LoadAsset<AudioMixer>("test/ring"));
    EXPECT_THAT(Errors.Take(), ElementsAre(HasSubstr("test/noise.wav"), HasSubstr("test/ring.json")));
    EXPECT_THROW(FromJson<AudioMixerGroup>("test/mixer#Polka"), DataError);
}

TEST_F(AudioTest, WithoutADeviceASourcePlaysForItsClipsLength) {
    // Tells OpenAL Soft to use no driver, so that no device opens. The variable stays set for the
    // rest of the process.
    setenv("ALSOFT_DRIVERS", "none", 1);
    EXPECT_FALSE(OpenAudioDevice());
    Time::SetScale(0);
    Radio().Play();
    EXPECT_NEAR(SecondsUntilItEnds(), 1, 0.04);

    Radio().Pitch = 2;
    Radio().PlayDelayed(1);
    // One second of delay plus a one second clip at double speed.
    EXPECT_NEAR(SecondsUntilItEnds(), 1.5, 0.04);

    // Loop does not apply to a one-shot: the half second ping ends after 0.25 seconds at pitch 2.
    Radio().Loop = true;
    Radio().PlayOneShot(LoadAsset<AudioClip>("test/ping"));
    EXPECT_NEAR(SecondsUntilItEnds(), 0.25, 0.04);

    Radio().Play();
    RunFor(3);
    EXPECT_TRUE(Radio().IsPlaying());
    Radio().SetActive(false);
    Radio().Play();
    EXPECT_FALSE(Radio().IsPlaying());
}

TEST_F(AudioTest, PausingTheSourceOrTheAppSilencesItAndKeepsItsPlace) {
    ASSERT_TRUE(OpenAudioLoopback());
    Radio().Play();
    EXPECT_GT(Loudness(Listen()), 0.05f);
    Radio().Pause();
    EXPECT_FALSE(Radio().IsPlaying());
    EXPECT_LT(Loudness(Listen()), 1e-4f);
    Radio().UnPause();
    EXPECT_GT(Loudness(Listen()), 0.05f);

    App->SetPaused(true);
    // Longer than the clip, so a sound that ran on unheard would have ended by now.
    RunFor(5);
    EXPECT_LT(Loudness(Listen()), 1e-4f);
    App->SetPaused(false);
    Radio().Clip->UnloadData();
    EXPECT_GT(Loudness(Listen()), 0.05f);
    // Three of the calls to Listen met a playing source, 3 * 8 = 24 frames. The paused stretches
    // take nothing off the rest.
    EXPECT_NEAR(SecondsUntilItEnds(), 1 - 24 * kFrame, 0.04);
}

TEST_F(AudioTest, TheMixFollowsPitchAndTheMixersVolumes) {
    ASSERT_TRUE(OpenAudioLoopback());
    Radio().Loop = true;
    Radio().Play();
    const float full = Loudness(Listen());
    Radio().Pitch = 1.5f;
    EXPECT_NEAR(Frequency(Listen()), 660, 15);

    const Asset<AudioMixer> mixer = LoadAsset<AudioMixer>("test/mixer");
    mixer->SetFloat("master", -6);
    mixer->SetFloat("music", -6);
    // Gains of nested groups add up in decibels: -12 dB is a factor of 10^(-12/20), about 0.25.
    EXPECT_NEAR(Loudness(Listen()) / full, 0.25f, 0.02f);
    // -80 counts as full silence. As a mere factor, about 0.00005 together with the master, it
    // would leave more than the check allows.
    mixer->SetFloat("music", -80);
    EXPECT_LT(Loudness(Listen()), 1e-6f);
    EXPECT_TRUE(Radio().IsPlaying());
    EXPECT_FALSE(mixer->SetFloat("polka", 0));
}

TEST_F(AudioTest, ASoundInTheWorldComesFromItsSideAndFadesWithDistance) {
    ASSERT_TRUE(OpenAudioLoopback());
    Radio().Loop = true;
    Radio().SpatialBlend = 1;
    Radio().GetTransform().SetPosition({1, 0, 0});
    Radio().Play();
    const Wave near = Listen();
    EXPECT_GT(Loudness(near, 1), 2 * Loudness(near, 0));

    // The distance grows from 1 to 4, which leaves a quarter of the loudness. The half turn puts
    // the Radio on the left, so the left channel is compared with the earlier right one.
    Object("Ears").GetTransform().SetPositionAndRotation({-3, 0, 0}, FromEuler({0, 180, 0}));
    EXPECT_NEAR(Loudness(Listen(), 0) / Loudness(near, 1), 0.25f, 0.03f);
}

TEST_F(AudioTest, AnImportantSoundTakesTheVoiceOfALesserOne) {
    ASSERT_TRUE(OpenAudioLoopback());
    const Ref<AudioSource> crowd = Spawn<AudioSource>();
    Radio().Play();
    // These nearly silent sounds fill all the voices, and the Radio, started first, loses its own.
    for (std::size_t i = 0; i < SoundDevice::kVoiceCount; ++i) crowd->PlayOneShot(Radio().Clip, 1e-4f);
    EXPECT_LT(Loudness(Listen()), 0.01f);
    Radio().Priority = 0;
    // One tone gives about 0.21; the upper bound would catch the tone playing twice in step, at
    // about 0.42.
    EXPECT_THAT(Loudness(Listen()), AllOf(testing::Gt(0.05f), testing::Lt(0.3f)));
}

}  // namespace
}  // namespace Testing
