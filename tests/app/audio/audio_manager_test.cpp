/*
 * Plays short generated tones through the audio manager and its clip cache, and checks which
 * sources sound, for how long, and what is logged when something is not there. A play call takes a
 * source, sets it up and returns a record, which tells on its own whether the sound is still
 * going; the tests move game time with RunFor and compare record and source. Effects share a pool
 * of sources used in turn, and music has a single source. The manager comes into being with the
 * first sound or with Init, so a test that needs a small pool calls Init first.
 */
#include "app/audio/audio_manager.h"

#include "platform/audio/audio_output.h"
#include "tests/support/engine_test.h"

namespace Testing {
namespace {

using namespace Tallowick::Core::Audio;
using testing::ElementsAre, testing::HasSubstr, testing::IsEmpty;

/// A sine tone at 8 kHz, long enough to be heard through a few frames of the mix.
std::string Tone(float seconds) {
    Wave tone{8000, 1, std::vector<float>(std::size_t(8000 * seconds))};
    // Each sample moves on by 0.35 radians, which at 8000 samples a second is a tone of about 446
    // Hz. A length of 0.25 gives 2000 samples.
    for (std::size_t i = 0; i < tone.Samples.size(); ++i) tone.Samples[i] = 0.3f * std::sin(float(i) * 0.35f);
    return WriteWav(tone);
}

class AudioManagerTest : public EngineTest {
protected:
    AudioManagerTest() {
        WriteContent("test/short.wav", Tone(0.25f));
        WriteContent("test/long.wav", Tone(1));
        // An empty scene, so any AudioManager object found in it was made by the manager itself.
        OpenScene("[]");
    }

    // Both look the source up by its place in the scene and need the manager to exist already. The
    // index is written with two digits: 5 becomes SFX_05.
    static AudioSource& Music() { return Get<AudioSource>("AudioManager/BGM"); }
    static AudioSource& Effect(int index) {
        return Get<AudioSource>(fmt::format("AudioManager/SFXPool/SFX_{:02}", index));
    }
    static Asset<AudioClip> Clip(std::string_view path) { return LoadAsset<AudioClip>(path); }

    /// Writes clips "test/c00" on, which play for a quarter of a second.
    void WriteClips(int count) {
        for (int index = 0; index < count; ++index) WriteContent(fmt::format("test/c{:02}.wav", index), Tone(0.25f));
    }

    WarningLog Warnings;
};

TEST_F(AudioManagerTest, TheManagerIsMadeOnceWithItsSourcesAndOutlivesAChangeOfScene) {
    EXPECT_FALSE(CurrentScene().FindByName("AudioManager"));
    AudioManager::Init(3, 16, 8);
    // A second Init changes nothing: the pool below still has three sources, not five.
    AudioManager::Init(5, 16, 8);
    const Ref<SceneObject> manager = CurrentScene().FindByName("AudioManager");
    ASSERT_TRUE(manager);
    EXPECT_EQ(&AudioManager::Instance().Object(), manager.Get());
    EXPECT_TRUE(Object("AudioManager/Listener").GetComponent<AudioListener>());
    EXPECT_EQ(Music().Priority, 200);
    EXPECT_EQ(Music().SpatialBlend, 0);
    EXPECT_FALSE(Music().IsPlaying());
    EXPECT_EQ(Object("AudioManager/SFXPool").Children().size(), 3u);
    EXPECT_FALSE(Effect(2).IsPlaying());

    // The old scene is replaced, yet the same object is found in the new one and still plays.
    OpenScene("[]", "Other");
    EXPECT_EQ(CurrentScene().FindByName("AudioManager"), manager);
    EXPECT_TRUE(AudioManager::PlaySFX("test/short").IsPlaying());
}

TEST_F(AudioManagerTest, TheDefaultPoolHas64SourcesTakenInTurnAndABusyPoolRefuses) {
    EXPECT_TRUE(AudioManager::PlaySFX("test/short").IsPlaying());
    EXPECT_TRUE(Effect(0).IsPlaying());
    EXPECT_TRUE(AudioManager::PlaySFX("test/long").IsPlaying());
    EXPECT_TRUE(Effect(1).IsPlaying());
    // Long enough for the quarter-second clip in the first source to end, while the one-second
    // clip in the second goes on.
    RunFor(0.4);
    // The first source is free again, but the turn has moved on.
    EXPECT_EQ(AudioManager::PlaySFX("test/short").Source().Get(), &Effect(2));

    // Fills the sources 3 to 63 with sounds that do not end. The turn then comes back to source 0,
    // the only one that is free.
    for (int index = 3; index < 64; ++index) AudioManager::PlaySFX("test/long", 1, 1, true);
    EXPECT_EQ(AudioManager::PlaySFX("test/long").Source().Get(), &Effect(0));
    EXPECT_THAT(Warnings.Take(), IsEmpty());

    // All 64 are busy now. A refused call gives a record without a source, which can still be
    // asked whether it plays.
    const AudioPlayInfo refused = AudioManager::PlaySFX("test/short");
    EXPECT_FALSE(refused.Source());
    EXPECT_FALSE(refused.IsPlaying());
    EXPECT_THAT(Warnings.Take(), ElementsAre("[AudioManager - GetSource] Need more SFX's Source !"));
}

/// What a played sound's record says, and for how long, is the same with and without a device.
class AudioManagerDeviceTest : public AudioManagerTest, public testing::WithParamInterface<bool> {
protected:
    // Only the Loopback case opens a device; in the Silent case there is nothing to open, and the
    // check passes.
    AudioManagerDeviceTest() { EXPECT_TRUE(!GetParam() || OpenAudioLoopback()); }
};

INSTANTIATE_TEST_SUITE_P(Devices, AudioManagerDeviceTest, testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Loopback" : "Silent"); });

TEST_P(AudioManagerDeviceTest, ARecordPlaysForItsClipAndItsDelayOrForeverWhenItLoops) {
    // Half a second of delay and a quarter of sound make 0.75 seconds: still playing after 0.7,
    // over after 0.8.
    const AudioPlayInfo effect = AudioManager::PlaySFX("test/short", 1, 1, false, 0.5f);
    const AudioPlayInfo loop = AudioManager::PlaySFX("test/short", 1, 1, true);
    RunFor(0.7);
    EXPECT_TRUE(effect.IsPlaying());
    RunFor(0.1);
    EXPECT_FALSE(effect.IsPlaying());
    RunFor(5);
    EXPECT_TRUE(loop.IsPlaying());

    // The end is reckoned in game time: sped up, the record is over before the source is.
    Time::SetScale(2);
    const AudioPlayInfo hurried = AudioManager::PlaySFX("test/long");
    // At double speed this is 1.1 seconds of game time, past the end of the one-second clip. The
    // source has played only 0.55 of it.
    RunFor(0.55);
    EXPECT_FALSE(hurried.IsPlaying());
    EXPECT_TRUE(hurried.Source()->IsPlaying());
}

TEST_P(AudioManagerDeviceTest, PlayingTheSameMusicStartsItOverAndTheRecordLoops) {
    const AudioPlayInfo first = AudioManager::PlayBGM("test/long");
    EXPECT_TRUE(AudioManager::IsPlayingBGM());
    RunFor(0.6);
    const AudioPlayInfo again = AudioManager::PlayBGM("test/long", 0.5f, 1, false);
    EXPECT_EQ(Music().Volume, 0.5f);
    // Now 1.5 seconds after the first start but only 0.9 after the second: the music still plays,
    // so it did start over. The next 0.2 seconds end it.
    RunFor(0.9);
    EXPECT_TRUE(again.IsPlaying());
    RunFor(0.2);
    EXPECT_FALSE(AudioManager::IsPlayingBGM());
    EXPECT_FALSE(first.IsPlaying());

    // A looping record has no end, so three seconds later it still plays, though clip and delay
    // together last 0.35.
    const AudioPlayInfo looped = AudioManager::PlayBGM(Clip("test/short"), 1, 1, true, 0.1f);
    RunFor(3);
    EXPECT_TRUE(looped.IsPlaying());
    // A clip that cannot be loaded gives no source, and it stops the music that was playing.
    EXPECT_FALSE(AudioManager::PlayBGM("test/none").Source());
    EXPECT_FALSE(AudioManager::IsPlayingBGM());
    EXPECT_THAT(Warnings.Take(), ElementsAre(HasSubstr("Clip(test/none) is null"), HasSubstr("Clip(test/none)")));
}

TEST_F(AudioManagerTest, KeysStopTheirOwnSoundsAndAStaleRecordLeavesItsSourceAlone) {
    AudioManager::Init(3, 16, 8);
    // A key is an address and not a value: both numbers are 0, and still stopping the door's
    // sounds leaves the oven's alone.
    const int door = 0, oven = 0;
    const AudioPlayInfo knock = AudioManager::PlaySFX(&door, "test/long", 1, 1, true);
    const AudioPlayInfo creak = AudioManager::PlaySFX(&door, Clip("test/long"), 1, 1, true);
    const AudioPlayInfo hum = AudioManager::PlaySFX(&oven, "test/long", 1, 1, true);
    AudioManager::StopAudio_TargetKey(&door);
    // Nothing was played under this key, so the call must not touch anything.
    AudioManager::StopAudio_TargetKey(&knock);
    EXPECT_FALSE(knock.IsPlaying() || creak.IsPlaying());
    EXPECT_FALSE(knock.Source()->Clip);
    EXPECT_TRUE(hum.IsPlaying());

    // The first source is reused; the old record of it must not stop what it plays now.
    const AudioPlayInfo beep = AudioManager::PlaySFX(Clip("test/short"));
    ASSERT_EQ(beep.Source(), knock.Source());
    AudioManager::StopAudio_PlayInfo(knock);
    EXPECT_TRUE(beep.IsPlaying());

    const AudioPlayInfo music = AudioManager::PlayBGM("test/long");
    AudioManager::StopAudio_All();
    EXPECT_FALSE(hum.IsPlaying() || beep.IsPlaying() || music.IsPlaying());
    // Stopping everything does not use up a key: the door can sound again.
    EXPECT_TRUE(AudioManager::PlaySFX(&door, "test/short").IsPlaying());
}

TEST_F(AudioManagerTest, AnEmptyOptionGivesTheDefaultAndOthersAreKeptInBounds) {
    // With the empty option the source has its usual values, a MaxDistance of 500 among them.
    const AudioPlayInfo plain = AudioManager::PlaySFX("test/short", 1, 1, false, 0, PlayOption3D::Empty);
    EXPECT_EQ(plain.Source()->MaxDistance, 500);
    EXPECT_EQ(plain.Source()->MinDistance, 1);
    EXPECT_EQ(plain.Source()->DopplerLevel, 1);

    struct Case {
        float dopplerLevel;
        int spread;
        float appliedDopplerLevel;
        float appliedSpread;
    };
    // The Doppler level is held between 0 and 5 and the spread between 0 and 360: 7 becomes 5, -5
    // becomes 0. A level that is not a number becomes 0, and values within the bounds pass
    // unchanged.
    for (const Case& c : {Case{7, 400, 5, 360}, Case{-1, -5, 0, 0},
                          Case{std::numeric_limits<float>::quiet_NaN(), 90, 0, 90}, Case{2.5f, 360, 2.5f, 360}}) {
        const PlayOption3D option{.WorldPosition = {1, 2, 3},
                                  .SpatialBlend = 1,
                                  .DopplerLevel = c.dopplerLevel,
                                  .Spread = c.spread,
                                  .RolloffMode = AudioRolloffMode::Linear,
                                  .MinDistance = 2,
                                  .MaxDistance = 9};
        const Ref<AudioSource> source = AudioManager::PlaySFX("test/short", 1, 1, false, 0, option).Source();
        EXPECT_EQ(source->DopplerLevel, c.appliedDopplerLevel) << c.dopplerLevel;
        EXPECT_EQ(source->Spread, c.appliedSpread) << c.spread;
        EXPECT_THAT(source->Position(), IsNear(Vec3(1, 2, 3)));
        EXPECT_EQ(source->RolloffMode, AudioRolloffMode::Linear);
        EXPECT_EQ(source->MaxDistance, 9);
    }
    // Without a source there is nothing to set, and the call says so by returning false.
    EXPECT_FALSE(PlayOption3D::Empty.ApplyOption(nullptr));

    PlayOption3D nearlyEmpty;
    // Options are compared with a small tolerance: a shift of 1e-6 still counts as empty, one of
    // 1e-4 does not.
    nearlyEmpty.WorldPosition.x = 1e-6f;
    EXPECT_EQ(nearlyEmpty, PlayOption3D::Empty);
    nearlyEmpty.WorldPosition.x = 1e-4f;
    EXPECT_NE(nearlyEmpty, PlayOption3D::Empty);
    EXPECT_NE(PlayOption3D{.MaxDistance = 1}, PlayOption3D::Empty);
}

TEST_F(AudioManagerTest, AFullCacheLetsTheLeastPlayedSilentClipsGo) {
    WriteClips(64);
    const Ref<AudioSource> player = Spawn<AudioSource>();
    CacheAudio cache(64, 32);
    for (int index = 0; index < 63; ++index) {
        const std::shared_ptr<ClipInfo> record = cache.GetClipInfo(fmt::format("test/c{:02}", index), false);
        // Each call to Chain counts as one play, so the clip's number is also its priority: c00
        // has none, c62 has 62.
        for (int play = 0; play < index; ++play) record->Chain(player);
    }
    // The least played of all is still sounding, so it stays.
    const std::shared_ptr<ClipInfo> sounding = cache.GetClipInfo("test/c00", false);
    // The player holds the clip of c00 and plays it, so this record counts as sounding. The others
    // are chained to the same player, but it no longer plays their clips.
    player->Clip = sounding->Clip();
    player->Play();
    sounding->Chain(player);
    EXPECT_EQ(cache.Count(), 63);

    // The 64th clip reaches the limit, and the cache shrinks to 32: c00 because it sounds, c63
    // because it is new, and the thirty most played, c33 to c62.
    cache.Cache("test/c63", false);
    EXPECT_EQ(cache.Count(), 32);
    EXPECT_TRUE(cache.IsCached("test/c00") && cache.IsCached("test/c63"));
    EXPECT_FALSE(cache.IsCached("test/c01") || cache.IsCached("test/c32"));
    EXPECT_TRUE(cache.IsCached("test/c33") && cache.IsCached("test/c62"));

    CacheAudio roomy(64, 32);
    // One clip below the limit, so nothing is let go.
    for (int index = 0; index < 63; ++index) roomy.Cache(fmt::format("test/c{:02}", index), false);
    EXPECT_EQ(roomy.Count(), 63);

    // Counts below the least are raised to it: 16 and 8.
    CacheAudio small(1, 1);
    for (int index = 0; index < 15; ++index) small.Cache(fmt::format("test/c{:02}", index), false);
    EXPECT_EQ(small.Count(), 15);
    // The sixteenth clip reaches the raised limit, and eight remain.
    small.Cache("test/c15", true);
    EXPECT_EQ(small.Count(), 8);
    // Here the number passed in is how many clips may stay.
    small.ClearAudio_BasedOnPriority(3);
    EXPECT_EQ(small.Count(), 3);
}

TEST_F(AudioManagerTest, ClearingEverythingStopsTheSoundsAndFinalisesTheRecords) {
    CacheAudio cache(64, 32);
    // The test keeps its own share of the record, which therefore outlives the clearing below and
    // can be examined afterwards.
    const std::shared_ptr<ClipInfo> record = cache.GetClipInfo("test/short", true);
    EXPECT_EQ(record->Path(), "test/short");
    EXPECT_FALSE(record->HasValidChain());
    EXPECT_FALSE(cache.Cache("test/none", false));
    EXPECT_FALSE(cache.Cache("", false));
    EXPECT_FALSE(cache.GetClipInfo("test/none", false));
    record->Chain(nullptr);
    cache.ClearAudio_All();
    EXPECT_EQ(cache.Count(), 0);
    EXPECT_FALSE(record->Clip());
    // A record that has lost its clip takes no more plays: it warns, and its priority stays 0.
    record->Chain(Spawn<AudioSource>());
    EXPECT_EQ(record->Priority(), 0u);
    // The warnings come in the order of the calls. GetClipInfo gives two for one missing clip,
    // first from the loading and then its own.
    EXPECT_THAT(Warnings.Take(),
                ElementsAre("[CacheAudio - OnPreloadAudio] Clip(test/none) is null !",
                            "[CacheAudio - OnPreloadAudio] Clip() is null !",
                            "[CacheAudio - OnPreloadAudio] Clip(test/none) is null !",
                            "[CacheAudio - GetClipInfo] Clip(test/none) is null !",
                            "[ClipInfo - Chain] AudioSource is null !", "[ClipInfo - Chain] Linked is null !"));

    EXPECT_TRUE(AudioManager::CacheAudio("test/long", false));
    const AudioPlayInfo music = AudioManager::PlayBGM("test/long");
    const AudioPlayInfo effect = AudioManager::PlaySFX("test/long");
    AudioManager::ClearAudio_All();
    EXPECT_FALSE(music.IsPlaying() || effect.IsPlaying());
    // Clearing leaves the manager usable: the clip is simply loaded again.
    EXPECT_TRUE(AudioManager::PlaySFX("test/long").IsPlaying());
}

TEST_F(AudioManagerTest, AMusicListPlaysTheTracksThatLoadInTurn) {
    // The empty name and the missing clip are passed over, so the short clip is followed by the
    // long one. The final false keeps the list from starting again.
    const AudioPlayInfo first = AudioManager::PlayBGMList({"test/short", "", "test/none", "test/long"}, 1, 1, false);
    EXPECT_TRUE(first.IsPlaying());
    EXPECT_EQ(Music().Clip, Clip("test/short"));
    RunFor(0.3);
    // The record covers only the first track, and is over although the list goes on.
    EXPECT_FALSE(first.IsPlaying());
    EXPECT_EQ(Music().Clip, Clip("test/long"));
    EXPECT_TRUE(AudioManager::IsPlayingBGM());
    RunFor(1.1);
    EXPECT_FALSE(AudioManager::IsPlayingBGM());
    RunFor(1);
    EXPECT_FALSE(AudioManager::IsPlayingBGM());

    // Without the last argument the list loops: after the long track the short one comes again.
    // The limit of 1.5 seconds for each change is longer than either track.
    AudioManager::PlayBGMList({"test/short", "test/long"});
    for (const char* track : {"test/long", "test/short", "test/long"}) {
        EXPECT_TRUE(RunUntil([&] { return Music().Clip == Clip(track); }, 1.5)) << track;
    }
    AudioManager::StopBGMList();
    RunFor(2);
    EXPECT_FALSE(AudioManager::IsPlayingBGM());
    // The long clip is still set two seconds later, so the stopped list has not moved on to
    // another track.
    EXPECT_EQ(Music().Clip, Clip("test/long"));

    // Throws away the warnings from the first list, so that only those of the next call are
    // compared.
    Warnings.Take();
    EXPECT_FALSE(AudioManager::PlayBGMList({"test/none", ""}).IsPlaying());
    RunFor(0.5);
    EXPECT_FALSE(AudioManager::IsPlayingBGM());
    // Both warnings come from the one attempt at "test/none"; the empty name is skipped without a
    // word.
    EXPECT_THAT(Warnings.Take(), ElementsAre(HasSubstr("OnPreloadAudio"), HasSubstr("GetClipInfo")));
}

TEST_F(AudioManagerTest, ALoopingListWhoseTracksAllFailToStartEnds) {
    // Every track loads, and none can start without the music source.
    AudioManager::Init(1, 16, 8);
    Object("AudioManager/BGM").Destroy();
    Step();
    // What matters first is that the call returns: a looping list that went on looking for a track
    // that starts would go round forever.
    EXPECT_FALSE(AudioManager::PlayBGMList({"test/short", "test/long", "test/short"}).Source());
    AudioManager::StopBGMList();

    // Tracks that stop loading while the list plays end it too.
    Relaunch();
    OpenScene("[]");
    const AudioPlayInfo list = AudioManager::PlayBGMList({"test/short", "test/long"});
    EXPECT_TRUE(list.IsPlaying());
    // Clears the clips in the middle of a track, so the list finds nothing to go on with.
    AudioManager::ClearAudio_All();
    RunFor(1);
    EXPECT_FALSE(AudioManager::IsPlayingBGM());
    // The failed list leaves no trace that keeps single music from playing.
    AudioManager::PlayBGM("test/short");
    EXPECT_TRUE(AudioManager::IsPlayingBGM());
}

TEST_F(AudioManagerTest, TheMuteSwitchesAreStoredAndApplied) {
    EXPECT_FALSE(AudioManager::IsMuteBGM() || AudioManager::IsMuteSFX());
    AudioManager::PlayBGM("test/long");
    AudioManager::SetIsMuteBGM(true);
    EXPECT_TRUE(Music().Mute);
    // The two switches are independent: muting the music leaves the effects audible.
    EXPECT_FALSE(Effect(5).Mute);
    AudioManager::SetIsMuteSFX(true);
    EXPECT_TRUE(Effect(0).Mute && Effect(63).Mute);
    EXPECT_EQ(Prefs().GetInt("IsMuteBGM"), 1);

    App->Quit();
    Relaunch();
    OpenScene("[]");
    EXPECT_TRUE(AudioManager::IsMuteBGM() && AudioManager::IsMuteSFX());
    // The new sources are muted as soon as they are made, without the switches being set again.
    AudioManager::Init(2, 16, 8);
    EXPECT_TRUE(Music().Mute && Effect(1).Mute);
    AudioManager::SetIsMuteSFX(false);
    EXPECT_FALSE(Effect(0).Mute || Effect(1).Mute);
    EXPECT_EQ(Prefs().GetInt("IsMuteSFX"), 0);
}

TEST_F(AudioManagerTest, MutedMusicIsNotHeardButGoesOn) {
    ASSERT_TRUE(OpenAudioLoopback());
    // Adds up the squares of the samples over six frames. The first two are read but not counted,
    // as they may still hold sound mixed before the last change.
    const auto loudness = [this] {
        double sum = 0;
        for (int frame = 0; frame < 6; ++frame) {
            Step();
            const Wave mix = ReadAudioLoopback(kFrame);
            if (frame >= 2)
                for (const float sample : mix.Samples) sum += sample * sample;
        }
        return sum;
    };
    AudioManager::PlayBGM("test/long", 1, 1, true);
    EXPECT_GT(loudness(), 1);
    AudioManager::SetIsMuteBGM(true);
    // Not quite zero, but far below anything audible. The music itself goes on, only unheard.
    EXPECT_LT(loudness(), 1e-6);
    EXPECT_TRUE(AudioManager::IsPlayingBGM());
}

TEST_F(AudioManagerTest, TheListenerGoesWhereItIsToldOrFollowsItsTarget) {
    AudioManager::Init(1, 16, 8);
    SceneObject& listener = Object("AudioManager/Listener");
    AudioManager::SetListener_Position({1, 2, 3});
    EXPECT_THAT(listener.Position(), IsNear(Vec3(1, 2, 3)));

    const Ref<SceneObject> waiter = CurrentScene().Create("Waiter");
    const Ref<SceneObject> cook = CurrentScene().Create("Cook");
    AudioManager::SetListener_AutoPositioning(waiter);
    // The second target replaces the first: the listener ends up at the cook's place and not at
    // the waiter's.
    AudioManager::SetListener_AutoPositioning(cook);
    waiter->GetTransform().SetPosition({5, 0, 0});
    cook->GetTransform().SetPosition({0, 0, 4});
    Step();
    EXPECT_THAT(listener.Position(), IsNear(Vec3(0, 0, 4)));
    // When the target is gone the following ends quietly. The position set by hand then holds, and
    // no warning is logged.
    cook->Destroy();
    Step(2);
    AudioManager::SetListener_Position({7, 0, 0});
    Step();
    EXPECT_THAT(listener.Position(), IsNear(Vec3(7, 0, 0)));
    EXPECT_THAT(Warnings.Take(), IsEmpty());

    AudioManager::SetListener_AutoPositioning(nullptr);
    listener.Destroy();
    Step();
    // With the listener destroyed, following a target warns, while setting a position does nothing
    // and says nothing: two warnings in all, the first for the missing target.
    AudioManager::SetListener_AutoPositioning(waiter);
    AudioManager::SetListener_Position({1, 1, 1});
    EXPECT_THAT(Warnings.Take(), ElementsAre("[AudioManager - CoroutineListener_AutoPositioning] Target is null !",
                                             "[AudioManager - CoroutineListener_AutoPositioning] Listener is null !"));
}

TEST_F(AudioManagerTest, TheEffectMixerIsSetOnlyOnAManagerThatExists) {
    WriteContent("test/mixer.json", R"({"Groups": [{"Name": "Master"}, {"Name": "Effects", "Parent": "Master"}]})");
    const AudioMixerGroup effects{LoadAsset<AudioMixer>("test/mixer"), "Effects"};
    AudioManager::SetSfxMixer(effects);
    // Setting the mixer early must not bring a manager into being as playing a sound would; it
    // only warns.
    EXPECT_FALSE(CurrentScene().FindByName("AudioManager"));
    EXPECT_THAT(Warnings.Take(), ElementsAre("[AudioManager - SetSfxMixer] _instance is null !"));

    AudioManager::Init(4, 16, 8);
    AudioManager::SetSfxMixer(effects);
    EXPECT_EQ(Effect(3).Group.Name, "Effects");
    EXPECT_EQ(Effect(0).Group.Mixer, effects.Mixer);
    // Only the effect sources get the group. The music stays without one.
    EXPECT_TRUE(Music().Group.Name.empty());
}

}  // namespace
}  // namespace Testing
