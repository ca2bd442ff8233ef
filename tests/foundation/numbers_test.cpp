/*
 * Checks the number helpers: interpolation and division, short texts for very large integers, a
 * value that remembers whether it changed, and texts for times and dates. Most cases compare
 * single calls with values worked out by hand. The unit texts are also read back and then damaged
 * at random, to show that bad input gives a number and no exception.
 */
#include "foundation/numbers/big_integer_util.h"
#include "foundation/numbers/buffered_value.h"
#include "foundation/numbers/math_util.h"
#include "foundation/numbers/time_util.h"
#include "foundation/upward_calls.h"
#include "tests/support/engine_test.h"
#include "tests/support/mutations.h"

namespace Testing {
namespace {

using namespace Tallowick;

TEST(MathUtil, IntegersTruncateAndRealsWrap) {
    // 5.5 is cut to 5, and below 7.4 to 7; a factor of 2 is held to 1.
    EXPECT_EQ(MathUtil::Lerp(0, 10, 0.55f), 5);
    EXPECT_EQ(MathUtil::Lerp(0, 10, 2.0), 10);
    EXPECT_EQ(MathUtil::Lerp(std::int64_t{10}, std::int64_t{0}, 0.26), 7);
    // The lower bound is above the upper one here, and the lower one wins.
    EXPECT_EQ(MathUtil::Clamp(5, 10, 8), 10);
    EXPECT_DOUBLE_EQ(MathUtil::Repeat(-1.0, 3.0), 2.0);
    // 4 is one past the end at 3, so it comes back to 2. Wrapping alone would give 1, so the flag
    // of Repeat on the next line also turns back.
    EXPECT_DOUBLE_EQ(MathUtil::PingPong(4.0, 3.0), 2.0);
    EXPECT_EQ(MathUtil::Repeat(4, 3, true), 2);

    int rest = 0;
    // Whole numbers round toward zero: -3 * 2 - 1 = -7. The real version below rounds down and
    // keeps the rest positive: -4 * 2 + 1 = -7.
    EXPECT_EQ(MathUtil::DivRem(-7, 2, rest), -3);
    EXPECT_EQ(rest, -1);
    float realRest = 0;
    EXPECT_EQ(MathUtil::DivRem(-7.0f, 2.0f, realRest), -4);
    EXPECT_EQ(realRest, 1);

    // The remainder of -3 by 2 is -1 in C++, so a check for a remainder of 1 would miss negative
    // odd numbers.
    EXPECT_TRUE(MathUtil::IsOdd(-3) && !MathUtil::IsOdd(std::uint64_t{8}));
    // 2 to the power 31 is one more than an int holds, and the result wraps to the lowest int.
    EXPECT_EQ(MathUtil::PowInt(2, 31), std::numeric_limits<int>::min());
    EXPECT_EQ(MathUtil::PowInt(7, 0), 1);
}

TEST(MathUtil, PercentagesOfEqualEndsJumpAndOthersAreClamped) {
    // With equal ends there is no range to divide by: a value below them gives 0 and one that
    // reaches them gives 1.
    EXPECT_EQ(MathUtil::Calc_Percent_Between_A_and_B(2, 2, 1), 0);
    EXPECT_EQ(MathUtil::Calc_Percent_Between_A_and_B(2, 2, 2), 1);
    EXPECT_FLOAT_EQ(MathUtil::Calc_Percent_Between_A_and_B(30, 130, 80), 0.5f);
    // 200 lies past 130, so its share is held to 1 and the result is the upper bound, 0.45.
    EXPECT_FLOAT_EQ(MathUtil::Lerp_Percent_Between_A_and_B(30, 130, 200, 0.2f, 0.45f), 0.45f);
    // At one half the three points weigh 1/4, 1/2 and 1/4, so x is 0.5 + 0.5 and y is 2 / 2.
    EXPECT_THAT(MathUtil::Calc_Bezier(Vec3(0), Vec3(1, 2, 0), Vec3(2, 0, 0), 0.5f), IsNear(Vec3(1, 1, 0)));
}

TEST(BigIntegerUtil, UnitTextsKeepThreeDigitsAndReadBack) {
    const std::pair<const char*, const char*> cases[] = {
        {"999", "999"}, {"1000", "1.00A"}, {"12345", "12.3A"}, {"123456", "123A"}, {"1234567", "1.23B"}};
    for (const auto& [digits, text] : cases) {
        EXPECT_EQ(BigIntegerUtil::ToUnitString(BigInteger(digits)), text);
    }
    // Each letter step is three zeros: 78 / 3 = 26 gives Z, and 27 goes on to AA as spreadsheet
    // columns do.
    EXPECT_EQ(BigIntegerUtil::ToUnitString(BigInteger("1" + std::string(78, '0'))), "1.00Z");
    EXPECT_EQ(BigIntegerUtil::ToUnitString(BigInteger("1" + std::string(81, '0'))), "1.00AA");

    // Digits the text dropped do not come back: 12345 was written as 12.3A and reads as 12300.
    for (const auto& [text, number] :
         {std::pair{"1.00A", 1000}, {"12.3A", 12300}, {"123A", 123000}, {"1.23B", 1230000}})
        EXPECT_EQ(BigIntegerUtil::ParseFromUnitString(text), number) << text;
    EXPECT_EQ(BigIntegerUtil::ParseFromUnitString("1.00AA"), BigInteger("1" + std::string(81, '0')));
}

TEST(BigIntegerUtil, WhatIsNoUnitTextIsZeroAndAWarning) {
    int warnings = 0;
    const LogListener listener([&](const LogEntry& entry) { warnings += entry.Type == LogType::Warning; });
    for (const char* text : {"1234", "A", "1.2x"}) EXPECT_EQ(BigIntegerUtil::ParseFromUnitString(text), 0) << text;
    // Counted before the empty text is read, so that one is checked for its value alone.
    EXPECT_EQ(warnings, 3);
    EXPECT_EQ(BigIntegerUtil::ParseFromUnitString(""), 0);
}

TEST(BigIntegerUtil, AnyDamagedUnitTextReadsAsSomeNumber) {
    // The largest unit still reads; one letter more would be a number of 1.4 million digits.
    EXPECT_EQ(BigIntegerUtil::ParseFromUnitString("1ZZZ").str().size(), 1 + 3 * 18278u);
    // The filter is kept and put back at the end, so that warnings show again in later tests.
    const LogType filter = Log::Filter();
    Log::SetFilter(LogType::Error);  // Nearly every damaged text is a warning.
    EXPECT_EQ(BigIntegerUtil::ParseFromUnitString("1.00AAAA"), 0);
    EXPECT_EQ(BigIntegerUtil::ParseFromUnitString("1" + std::string(20, 'Z')), 0);

    const std::string texts[] = {"1.00A", "12.3B", "123ZZ", "999", "1.23AAA", "0.01Q"};
    // A fixed seed gives the same damaged texts on each run, so a failure can be repeated.
    Mutator mutator(20240611);
    for (int round = 0; round < 3000; ++round) {
        const std::string damaged = mutator.Mutate(texts[mutator.Below(std::size(texts))]);
        EXPECT_GE(BigIntegerUtil::ParseFromUnitString(damaged), 0) << damaged;
    }
    Log::SetFilter(filter);
}

TEST(BufferedValue, OnlyADifferentValueCountsAsAChange) {
    BufferedValue<int> value(5);
    // A new value counts as changed until Confirm() is called, so its first reader does not miss
    // it.
    EXPECT_TRUE(value.IsChanged());
    EXPECT_EQ(value.Confirm(), 5);
    value.SetValue(5);
    EXPECT_FALSE(value.IsChanged());
    value.SetValue(6);
    EXPECT_EQ(value.ToString(), "6, True");
}

using TimeUtilTest = EngineTest;

TEST_F(TimeUtilTest, CountdownsShortenAsTheyNearTheEnd) {
    using namespace std::chrono;
    // The two largest units are shown, so the seven minutes are dropped.
    EXPECT_EQ(TimeUtil::GetRemainTimeText(days(1) + hours(5) + minutes(7)), "1d 5h");
    EXPECT_EQ(TimeUtil::GetRemainTimeText(hours(5) + minutes(7)), "5h 7m");
    EXPECT_EQ(TimeUtil::GetRemainTimeText(seconds(59)), "00:59");
    // Minutes do not turn into hours in this form.
    EXPECT_EQ(TimeUtil::GetRemainTimeText_mmss(minutes(75) + seconds(3)), "75:03");
    EXPECT_EQ(TimeUtil::GetRemainTimeText(-seconds(1)), "Ended");
    // The word for the end goes through this hook; zero counts as ended, just as a negative time
    // does.
    UpwardCalls::Current().LocaleText = [](std::string_view) { return std::string("Fini"); };
    EXPECT_EQ(TimeUtil::GetRemainTimeText_mmss(TimeSpan::zero()), "Fini");
}

TEST_F(TimeUtilTest, DatesAreReadExactlyOrBecomeTheEarliestDate) {
    EXPECT_EQ(TimeUtil::ParseDateTime("2026/12/19/13/05"), DateTime(2026, 12, 19, 13, 5));
    // Five parts split by slashes are expected. Any other form is logged and gives the default
    // date, so a caller gets no exception.
    EXPECT_EQ(TimeUtil::ParseDateTime("2026-12-19"), DateTime());
    EXPECT_THAT(Errors.Take(),
                testing::ElementsAre("[Tallowick.TimeUtil.ParseDateTime] 2026-12-19를 파싱할 수 없습니다."));
}

}  // namespace
}  // namespace Testing
