/*
 * Opens a small scene with one particle effect, advances the engine by frames or seconds, and
 * checks the particles by count, state or drawn pixels. OpenEffect turns a fragment of settings
 * into such a scene and hands back its system, so the cases differ mainly in their fragment. The
 * texture sheet needs no engine and is checked as plain arithmetic.
 */
#include "platform/render/particle_renderer.h"
#include "tests/support/drawn_test.h"

namespace Testing {
namespace {

class ParticleTest : public DrawnTest {
protected:
    // Takes bare fields without their outer braces, which the scene text supplies. The other
    // braces are doubled because that text is itself a format string.
    ParticleSystem& OpenEffect(std::string_view settings) {
        OpenScene(fmt::format(R"([
            {{"position": [0, 0, -10], "components": {{"Camera": {{"IsOrthographic": true}}}}}},
            {{"name": "Effect", "components": {{"ParticleSystem": {{{}}}, "ParticleRenderer": {{}}}}}}])",
                              settings));
        return Get<ParticleSystem>("Effect");
    }
};

TEST_F(ParticleTest, EmitsByBurstsAndRateUpToItsLimit) {
    // A cycle lasts 1 second here, so 2.5 seconds hold three looped bursts: 3 x 7 = 21. The
    // fraction of a particle carries over between cycles: 10.5 x 2.5 = 26.25 gives 26, where
    // rounding down per cycle would give 10 + 10 + 5 = 25.
    const std::pair<std::string_view, std::size_t> cases[] = {
        {R"("Bursts": [{"Count": 7}, {"Time": 0.5, "Count": 2}])", 9},
        {R"("Bursts": [{"Count": 7}], "Loops": true)", 21},
        {R"("Rate": 10.5)", 10},
        {R"("Rate": 10.5, "Loops": true)", 26},
        {R"("Rate": 1000, "MaxParticles": 30)", 30},
        {R"("Rate": 10, "PlayOnEnable": false)", 0}};
    for (const auto& [settings, count] : cases) {
        // The lifetime outlasts the run, so no particle dies before the count.
        const ParticleSystem& effect = OpenEffect(fmt::format(R"("Lifetime": 9, {})", settings));
        RunFor(2.5);
        EXPECT_EQ(effect.Particles().size(), count) << settings;
    }
}

TEST_F(ParticleTest, ParticlesFlyFallFadeAndDieWithoutTheGamesRandomNumbers) {
    const std::uint64_t randomBefore = App->Random().State();
    ParticleSystem& effect = OpenEffect(R"("Bursts": [{"Count": 1}], "ConeAngle": 0, "Speed": 5, "Gravity": 10,
        "Size": 2, "SizeOverLife": [[0, 1], [1, 0]], "ColorOverLife": ["#FFFFFF", "#FFFFFF00"])");
    Step(31);
    // Half of a 1 second life is over: height 5 x 0.5 - 10 x 0.5 x 0.5 / 2 = 1.25, size 2 x 0.5 =
    // 1, alpha 0.5.
    const Particle& particle = effect.Particles().front();
    EXPECT_THAT(particle.Position, IsNear(Vec3(0, 1.25f, 0), 0.05f));
    EXPECT_NEAR(effect.SizeOf(particle), 1, 0.01);
    EXPECT_NEAR(effect.ColorOf(particle).A, 0.5, 0.01);
    RunFor(0.6);
    EXPECT_FALSE(effect.IsPlaying());
    EXPECT_EQ(App->Random().State(), randomBefore);
}

TEST_F(ParticleTest, OnlyLocalParticlesTravelWithTheirEmitter) {
    for (const auto& [space, x] : {std::pair("Local", 1.0f), {"World", -1.0f}}) {
        const ParticleSystem& effect = OpenEffect(fmt::format(
            R"("Bursts": [{{"Count": 1}}], "Speed": 0, "Size": 1, "Colors": ["#FF0000"], "Space": "{}")", space));
        // The particle is emitted at x = -1 before the emitter moves to x = 1. At size 1 it
        // reaches 0.5 from its centre, so a look 0.4 above the centre still hits it.
        effect.GetTransform().SetPosition(-kRight);
        Step();
        effect.GetTransform().SetPosition(kRight);
        Draw();
        EXPECT_THAT(PixelOver({x, 0.4f, 0}), HasColor(Color::Hex(0xFF0000))) << space;
        EXPECT_THAT(PixelOver({-x, 0, 0}), HasColor(Camera::Main()->BackgroundColor)) << space;
    }
}

TEST_F(ParticleTest, ASystemAdvancedByHandWaitsUntilItIsPlayedAgain) {
    ParticleSystem& effect = OpenEffect(R"("Rate": 10, "Duration": 5, "Lifetime": 9)");
    effect.Simulate(1.05f);
    // At this rate the second would add ten particles if the system were still playing.
    RunFor(1);
    EXPECT_EQ(effect.Particles().size(), 10u);
    effect.Play();
    RunFor(1.05);
    EXPECT_EQ(effect.Particles().size(), 20u);
    effect.SetActive(false);
    EXPECT_FALSE(effect.IsPlaying());
}

TEST(TextureSheetTest, FramesRunAlongTheRowsFromTheTop) {
    TextureSheet sheet{.Tiles = {4, 2}};
    EXPECT_EQ(sheet.FrameAt(0), (Rect{{0, 0.5f}, {0.25f, 1}}));
    // 0.7 of 8 frames is 5.6, hence frame 5: lower row, second column. With the row fixed below,
    // 0.8 of 4 frames is 3.2, hence the last column.
    EXPECT_EQ(sheet.FrameAt(0.7f), (Rect{{0.25f, 0}, {0.5f, 0.5f}}));
    sheet.Row = 1;
    EXPECT_EQ(sheet.FrameAt(0.8f), (Rect{{0.75f, 0}, {1, 0.5f}}));
}

}  // namespace
}  // namespace Testing
