/*
 * Checks the resizing of textures in place, blended or by nearest pixel, on one thread or several.
 * Ramp makes sources whose colours tell where a pixel came from, so expected results can be worked
 * out by hand. ScalingLines collects the log lines of threaded runs, which is how a case knows
 * whether the work was spread. The processor count is overridden before a resize, since it decides
 * how the rows are split.
 */
#include "foundation/imaging/texture_scale_util.h"
#include "tests/support/engine_test.h"

namespace Testing {
namespace {

using namespace Tallowick;
using testing::ElementsAre, testing::Each, testing::Eq, testing::IsEmpty, testing::SizeIs;

/// A picture whose red says its column and whose green says its row, a hundred a step.
Image Ramp(Int2 size) {
    Image image(size);
    for (int y = 0; y < size.y; ++y) {
        // Values wrap at 256, so column 3 has red 300 - 256 = 44. Up to three columns or rows stay
        // at 0, 100 and 200, where blends are easy to work out.
        for (int x = 0; x < size.x; ++x) image.At(x, y) = Pixel(x * 100 % 256, y * 100 % 256, 0, 255);
    }
    return image;
}

/// The lines that say a job was spread over threads.
class ScalingLines {
public:
    // Taking the lines also empties the list, so the next check sees only what was logged since.
    std::vector<std::string> Take() {
        const std::scoped_lock lock(mutex);
        return std::exchange(lines, {});
    }

private:
    std::mutex mutex;
    std::vector<std::string> lines;
    // Declared last because it uses the two members above: they are built before it can be called
    // and destroyed after it is gone. It takes the same lock as Take(), as entries may come from
    // other threads.
    LogListener listener{[this](const LogEntry& entry) {
        const std::scoped_lock lock(mutex);
        // The prefix is spelled as the logged messages spell it; corrected here alone, it would
        // match nothing and the checks for no lines would pass for the wrong reason.
        if (entry.Message.starts_with("Scaleing")) lines.push_back(entry.Message);
    }};
};

class TextureScaleTest : public EngineTest {
protected:
    ScalingLines Lines;
};

TEST_F(TextureScaleTest, BilinearBlendsTheFourNearestSourcePixels) {
    Texture texture(Ramp({3, 3}));
    TextureScaleUtil::ChangeScale(&texture, 5, 5);
    const Image& scaled = texture.Pixels();
    ASSERT_EQ(scaled.Size(), Int2(5, 5));
    // Each step is 0.4 of a source pixel: the last lands 0.6 of the way from column and row 1 to 2.
    EXPECT_EQ(scaled.At(4, 4), Pixel(160, 160, 0, 255));
    EXPECT_EQ(scaled.At(2, 2), Pixel(80, 80, 0, 255));
    EXPECT_EQ(scaled.At(0, 0), Pixel(0, 0, 0, 255));
    // Column 3 lies at 3 * 0.4 = 1.2 and row 1 at 0.4, which gives red 120 and green 40.
    EXPECT_EQ(scaled.At(3, 1), Pixel(120, 40, 0, 255));

    const Color from{0, 0.5f, 1, 1}, to{1, 0.5f, 0, 0};
    // The factor may leave 0 to 1: blue goes from 1 to 0, so at 1.5 it is 1 - 1.5 = -0.5, and at
    // -1 it is 1 + 1 = 2.
    EXPECT_EQ(TextureScaleUtil::ColorLerpUnclamped(from, to, 1.5f), (Color{1.5f, 0.5f, -0.5f, -0.5f}));
    EXPECT_EQ(TextureScaleUtil::ColorLerpUnclamped(from, to, -1), (Color{-1, 0.5f, 2, 2}));
}

TEST_F(TextureScaleTest, NearestPixelTakesEveryOtherPixelWhenHalving) {
    Texture texture(Ramp({4, 4}));
    TextureScaleUtil::ChangeScale(&texture, 2, 2, false);
    const Image& scaled = texture.Pixels();
    ASSERT_EQ(scaled.Size(), Int2(2, 2));
    EXPECT_EQ(scaled.At(0, 0), Ramp({4, 4}).At(0, 0));
    // Four columns into two is a step of 2, so target column 1 reads source column 2 unblended.
    EXPECT_EQ(scaled.At(1, 0), Ramp({4, 4}).At(2, 0));
    EXPECT_EQ(scaled.At(0, 1), Ramp({4, 4}).At(0, 2));
    EXPECT_EQ(scaled.At(1, 1), Ramp({4, 4}).At(2, 2));
}

TEST_F(TextureScaleTest, RowsAreSplitOverTheProcessorsAndTheCallerTakesTheRest) {
    using Slice = TextureScaleUtil::ThreadData;
    const auto bounds = [](const std::vector<Slice>& slices) {
        std::vector<std::pair<int, int>> pairs;
        for (const Slice& slice : slices) pairs.emplace_back(slice.Start, slice.End);
        return pairs;
    };
    // 100 / 8 is 12 whole rows, so seven slices take 84 and the last takes the other 16. End is
    // exclusive: each slice starts where the one before it ends.
    EXPECT_THAT(bounds(TextureScaleUtil::Slices(100, 8)),
                ElementsAre(std::pair(0, 12), std::pair(12, 24), std::pair(24, 36), std::pair(36, 48),
                            std::pair(48, 60), std::pair(60, 72), std::pair(72, 84), std::pair(84, 100)));
    // There are no more slices than rows, so one row makes one slice however many processors there
    // are.
    EXPECT_THAT(bounds(TextureScaleUtil::Slices(1, 8)), ElementsAre(std::pair(0, 1)));
    EXPECT_THAT(bounds(TextureScaleUtil::Slices(3, 1)), ElementsAre(std::pair(0, 3)));
    EXPECT_GE(TextureScaleUtil::ProcessorCount(), 1);

    // Spread over eight, the picture comes out as it does on one.
    for (const bool bilinear : {true, false}) {
        Texture alone(Ramp({37, 23})), spread(Ramp({37, 23}));
        TextureScaleUtil::OverrideProcessorCount(1);
        TextureScaleUtil::ChangeScale(&alone, 61, 100, bilinear);
        // One processor means no threaded run and no lines. Taking them here also leaves the list
        // empty for the second resize.
        EXPECT_THAT(Lines.Take(), IsEmpty());
        TextureScaleUtil::OverrideProcessorCount(8);
        TextureScaleUtil::ChangeScale(&spread, 61, 100, bilinear);
        EXPECT_THAT(Lines.Take(), ElementsAre("Scaleing Process Begin.", "Scaleing Process End."));
        // The pixels must match exactly, which a gap or a wrong offset between slices would spoil.
        EXPECT_TRUE(std::ranges::equal(alone.Pixels().Pixels(), spread.Pixels().Pixels()));
    }

    Texture line(Ramp({8, 8}));
    // The count is still eight, but a picture one row high is a single slice, so nothing is
    // spread.
    TextureScaleUtil::ChangeScale(&line, 8, 1);
    EXPECT_THAT(Lines.Take(), IsEmpty());
    EXPECT_EQ(line.Size(), Int2(8, 1));
}

TEST_F(TextureScaleTest, BadArgumentsAreLoggedAndChangeNothing) {
    struct Case {
        Int2 size;
        std::string error;
    };
    for (const Case& bad : {Case{{0, 5}, "[TextureScaleUtil.ChangeScale] width 가 정상적이지 않습니다."},
                            Case{{5, 0}, "[TextureScaleUtil.ChangeScale] height 가 정상적이지 않습니다."}}) {
        Texture texture(Ramp({3, 3}));
        TextureScaleUtil::ChangeScale(&texture, bad.size.x, bad.size.y);
        EXPECT_THAT(Errors.Take(), ElementsAre(bad.error));
        EXPECT_EQ(texture.Size(), Int2(3, 3));
    }

    RenderTexture drawnInto({4, 4});
    TextureScaleUtil::ChangeScale(nullptr, 2, 2);
    // A render texture is refused with the same message as a null one, and keeps its size.
    TextureScaleUtil::ChangeScale(&drawnInto, 2, 2);
    EXPECT_THAT(Errors.Take(), ElementsAre("[TextureScaleUtil.ChangeScale] 텍스쳐가 정상적이지 않습니다.",
                                           "[TextureScaleUtil.ChangeScale] 텍스쳐가 정상적이지 않습니다."));
    EXPECT_EQ(drawnInto.Size(), Int2(4, 4));

    TextureScaleUtil::OverrideProcessorCount(2);
    Engine::Local<TextureScaleUtil>().BilinearScale(nullptr);
    EXPECT_THAT(Errors.Take(), ElementsAre("obj is null"));
}

TEST_F(TextureScaleTest, ASourceTooThinToBlendIsHeldToItsEdge) {
    TextureScaleUtil::OverrideProcessorCount(3);

    // One pixel: every corner but the first lies beyond it, and each is told of.
    Texture dot(Image({1, 1}, Pixel(200, 100, 50, 255)));
    TextureScaleUtil::ChangeScale(&dot, 3, 3);
    EXPECT_THAT(dot.Pixels().Pixels(), Each(Eq(Pixel(200, 100, 50, 255))));
    const std::vector<std::string> errors = Errors.Take();
    // Nine target pixels with three corners each beyond the source make 27 messages.
    EXPECT_THAT(errors, SizeIs(27));
    EXPECT_THAT(errors, testing::Contains("1, 1, 1"));

    // One column: it blends up the column and never into the next row.
    Texture column(Ramp({1, 3}));
    TextureScaleUtil::ChangeScale(&column, 2, 5);
    for (int y = 0; y < 5; ++y) {
        // Three rows into five is a step of 0.4 rows, or 40 in green. The highest value is 160, so
        // nothing wraps.
        const auto green = static_cast<std::uint8_t>(y * 40);
        EXPECT_EQ(column.Pixels().At(0, y), Pixel(0, green, 0, 255)) << y;
        EXPECT_EQ(column.Pixels().At(1, y), Pixel(0, green, 0, 255)) << y;
    }
    // Four messages for ten pixels, though the source has no second column. The count fits a check
    // on the index into the pixels: target rows 3 and 4 start at source row 1, whose diagonal
    // corner is index 3 of a three-pixel picture, once for each of the two columns.
    EXPECT_THAT(Errors.Take(), SizeIs(4));
    // Two lines from each of the two resizes, since none were taken between them.
    EXPECT_THAT(Lines.Take(), SizeIs(4));
}

}  // namespace
}  // namespace Testing
