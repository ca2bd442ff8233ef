#include <filesystem>
#include <map>
#include <ranges>

#include "game/core/managers/sound_manager.h"
#include "game/core/progression/game_manager.h"
#include "platform/audio/audio_output.h"
#include "tests/support/engine_test.h"

namespace Testing {
namespace {

using namespace Tarnmoor;

constexpr float kLoudestSample = 0.966f;  // -0.3 dBFS: headroom for the resampling and the mix.

float Decibels(float gain) {
    return 20 * std::log10(std::max(gain, 1e-6f));
}

/// A clip as the game plays it: how loud its source and group make it, and whether it comes round again.
struct Played {
    float Gain = 1;
    bool Loops = false;
    bool IsMusic = false;
};

/// The figures by which a clip is judged.
struct Figures {
    float Peak = 0;
    float Rms = 0;
    float LoudestRms = 0;  ///< Over its loudest fifth of a second: what is heard of a short sound.
    float Seconds = 0;
    float AttackPeak = 0;       ///< The loudest sample of the first millisecond.
    float Seam = 0;             ///< The step from the last sample round to the first.
    float StepsAroundSeam = 0;  ///< The largest step between neighbours within 10 ms of the seam.

    explicit Figures(const Wave& wave) {
        const std::vector<float>& samples = wave.Samples;
        const auto frames = static_cast<std::ptrdiff_t>(samples.size()) / wave.Channels;
        const auto at = [&](std::ptrdiff_t frame, int channel) {
            return samples[((frame % frames + frames) % frames) * wave.Channels + channel];
        };
        Seconds = wave.Seconds();
        double sum = 0;
        for (const float sample : samples) {
            Peak = std::max(Peak, std::abs(sample));
            sum += double(sample) * sample;
        }
        Rms = static_cast<float>(std::sqrt(sum / double(samples.size())));

        const std::ptrdiff_t window = std::min<std::ptrdiff_t>(frames, wave.SampleRate / 5);
        const std::ptrdiff_t millisecond = wave.SampleRate / 1000, around = 10 * millisecond;
        for (int channel = 0; channel < wave.Channels; ++channel) {
            double windowSum = 0;
            for (std::ptrdiff_t frame = 0; frame < frames; ++frame) {
                windowSum += double(at(frame, channel)) * at(frame, channel);
                if (frame >= window) windowSum -= double(at(frame - window, channel)) * at(frame - window, channel);
                if (frame + 1 >= window) {
                    LoudestRms = std::max(LoudestRms, static_cast<float>(std::sqrt(std::max(windowSum, 0.0) / window)));
                }
            }
            for (std::ptrdiff_t frame = 0; frame < millisecond; ++frame) {
                AttackPeak = std::max(AttackPeak, std::abs(at(frame, channel)));
            }
            Seam = std::max(Seam, std::abs(at(0, channel) - at(-1, channel)));
            for (std::ptrdiff_t frame = -around; frame < around; ++frame) {
                const float step = std::abs(at(frame + 1, channel) - at(frame, channel));
                if (frame != -1) StepsAroundSeam = std::max(StepsAroundSeam, step);
            }
        }
    }
};

/// The shipped first map, fully built, so that every station that has a sound is there.
class ShippedSoundsTest : public EngineTest {
protected:
    void OpenTheCafe() {
        GameManager::SaveSceneData({.UnlockCount = INT_MAX}, "Map_01");
        ASSERT_TRUE(CurrentScene().Open("Map_01"));
        Step(2);
    }

    /// Every clip that the map can play, by its name.
    static std::map<std::string, std::pair<Asset<AudioClip>, Played>> Clips() {
        std::map<std::string, std::pair<Asset<AudioClip>, Played>> clips;
        const auto add = [&](const Asset<AudioClip>& clip, const AudioSource& source, bool loops, bool isMusic) {
            if (!clip) return;
            const std::string name = std::filesystem::path(clip->Name()).replace_extension().string();
            clips[name] = {clip, {source.Volume * source.Group.Gain(), loops, isMusic}};
        };
        const Fields fields(*SoundManager::Instance());
        std::map<std::string_view, Ref<AudioSource>> sources;
        fields.ForEach<Ref<AudioSource>>(
            [&](std::string_view name, const Ref<AudioSource>& source) { sources[name] = source; });
        // Each list plays through the source whose name ends like its own; the music comes round like a loop.
        fields.ForEach<std::vector<Asset<AudioClip>>>([&](std::string_view name, const auto& list) {
            const std::string_view kind = name.substr(std::string_view("audioClipList").size());
            const auto source = std::ranges::find_if(
                sources, [&](const auto& entry) { return entry.first.ends_with(kind.empty() ? "UI" : kind); });
            ASSERT_NE(source, sources.end()) << name;
            for (const Asset<AudioClip>& clip : list) add(clip, *source->second, kind == "ForBGM", kind == "ForBGM");
        });
        for (const Ref<AudioSource>& source : CurrentScene().FindAll<AudioSource>(Search::All)) {
            if (!source->Object().GetComponent<SoundManager>()) add(source->Clip, *source, source->Loop, false);
        }
        return clips;
    }
};

TEST_F(ShippedSoundsTest, EverySoundIsHeardWithoutClippingOrClicksAndTheMusicStaysUnderTheEffects) {
    OpenTheCafe();
    const auto clips = Clips();
    std::vector<std::string> shipped = App->Resources().List("sounds", ".wav");
    std::ranges::copy(App->Resources().List("music", ".wav"), std::back_inserter(shipped));
    const auto keys = clips | std::views::keys;
    const std::vector<std::string> names(keys.begin(), keys.end());
    EXPECT_THAT(names, testing::UnorderedElementsAreArray(shipped)) << "Each is played, and no other";
    EXPECT_EQ(std::ranges::count_if(clips, [](const auto& entry) { return entry.second.second.IsMusic; }), 3);

    std::string table =
        "clip                   peak dB   rms dB  loudest dB  heard at dB  seconds  attack   seam  around\n";
    std::vector<float> effects;
    float music = -100;
    bool sound = true;
    for (const auto& [name, entry] : clips) {
        const auto& [clip, played] = entry;
        const Figures figures(clip->Read());
        const float heard = Decibels(figures.LoudestRms) + Decibels(played.Gain);
        if (played.IsMusic) music = std::max(music, heard);
        if (!played.IsMusic) effects.push_back(heard);
        table += fmt::format("{:<20} {:>8.1f} {:>8.1f} {:>11.1f} {:>12.1f} {:>8.2f} {:>7.3f} {:>6.3f} {:>7.3f}\n", name,
                             Decibels(figures.Peak), Decibels(figures.Rms), Decibels(figures.LoudestRms), heard,
                             figures.Seconds, figures.AttackPeak, figures.Seam, figures.StepsAroundSeam);

        const bool clean = figures.Peak < kLoudestSample &&
                           // -40 dBFS over its loudest fifth of a second is a whisper under the music on a phone.
                           figures.LoudestRms > 0.01f &&
                           // Within the first millisecond a soft attack has risen to a quarter of its peak at most.
                           (played.Loops || figures.AttackPeak < 0.25f * figures.Peak) &&
                           (!played.Loops || figures.Seam <= figures.StepsAroundSeam) &&
                           (!played.IsMusic || figures.Seconds >= 30);
        EXPECT_TRUE(clean) << name;
        sound = sound && clean;
    }
    std::ranges::sort(effects);
    ASSERT_FALSE(effects.empty());
    const float median = effects[effects.size() / 2];
    EXPECT_LE(music, median - 6) << "The loudest music against the effects' median";
    if (!sound || music > median - 6) ADD_FAILURE() << table;
}

TEST_F(ShippedSoundsTest, TheMixOfABusyMomentNeverClips) {
    Relaunch();
    ASSERT_TRUE(OpenAudioLoopback());
    OpenTheCafe();
    RunFor(40);  // Customers have come in, and the kitchen is busy.
    // And busier still: every machine runs, started one after another as the staff reach them.
    std::vector<Ref<AudioSource>> stations;
    for (const Ref<AudioSource>& source : CurrentScene().FindAll<AudioSource>(Search::All)) {
        if (!source->Clip || source->IsPlaying() || source->Object().GetComponent<SoundManager>()) continue;
        if (!source->Loop) stations.push_back(source);
        if (!source->Loop) continue;
        source->Play();
        Step(7);  // Not a whole number of the machine's pulses, which would add up in step.
    }
    ASSERT_FALSE(stations.empty());

    // Over the music and the machines, every counter rings and every door swings, a pile of bills flies in,
    // a stack grows, and the interface rings its longest sounds.
    std::vector<float> mix;
    for (int frame = 0; frame < 3 * 60; ++frame) {
        // A few frames apart: the same clip begun on the same frame would add up as no two customers do.
        if (frame % 5 == 0 && frame / 5 < std::ssize(stations)) stations[frame / 5]->Play();
        SoundManager::Instance()->PlaySoundEffect(frame < 90 ? IngameEffectSoundType::MoneyPile
                                                             : IngameEffectSoundType::Stack_Changed);
        if (frame % 60 == 0)
            SoundManager::Instance()->PlaySoundUI(std::array{"levelup", "summon", "unlock"}[frame / 60]);
        Step();
        const Wave heard = ReadAudioLoopback(kFrame);
        mix.insert(mix.end(), heard.Samples.begin(), heard.Samples.end());
    }
    const auto [lowest, highest] = std::ranges::minmax(mix);
    EXPECT_THAT(std::max(-lowest, highest), testing::AllOf(testing::Gt(0.1f), testing::Lt(kLoudestSample)));
}

}  // namespace

}  // namespace Testing
