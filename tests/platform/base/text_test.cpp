/*
 * Pins down how values turn into text and back: numbers, dates, spans, encodings, digests,
 * sorting, big integers and coloured log lines. The tests are mainly tables of an input and its
 * exact expected text. Where a parser exists, the same row is often read back, and a list of
 * malformed inputs shows how strict that parser is. Formatting faults throw, while the parsers
 * return an empty result.
 */
#include <gmock/gmock.h>

#include "platform/base/big_integer.h"
#include "platform/base/digests.h"
#include "platform/base/error.h"
#include "platform/base/log.h"
#include "platform/base/text_format.h"
#include "platform/base/unicode.h"

namespace Platform {
namespace {

using namespace std::chrono_literals;

// The gap leaves 2 without a name, so Size(2) has to be written as its number.
enum class Size { Small, Large = 5 };

TEST(TextFormatTest, WritesNumbersFlagsAndPlaces) {
    // Halves round away from zero, so -2.5 gives -3, and a value that rounds to zero loses its
    // minus sign. Widths count characters and not bytes: \"é\" takes two bytes but still gets
    // three spaces to fill a width of 4.
    const std::pair<std::string, std::string> cases[] = {
        {ToText(12.345f, "0.##"), "12.35"},  // The float lies just below; its digits decide.
        {ToText(999.999f, "0.##"), "1000"},
        {ToText(1.5f, "0.##"), "1.5"},
        {ToText(-0.001f, "0.##"), "0"},
        {ToText(0.005, "0.00"), "0.01"},
        {ToText(-2.5, "0"), "-3"},
        {ToText(1234567.891, "#,##0.0 m"), "1,234,567.9 m"},
        {ToText(-7, "D3"), "-007"},
        {ToText(INT64_MIN, "N0"), "-9,223,372,036,854,775,808"},
        {ToText(0.5f, "F4"), "0.5000"},
        {ToText(171, "X4"), "00AB"},
        {ToText(0.1f), "0.1"},
        {ToText(100.0), "100"},
        {ToText(0.0001), "0.0001"},
        {ToText(0.00001f), "1E-05"},
        {ToText(1.5e21), "1.5E+21"},
        {ToText(-INFINITY), "-Infinity"},
        {FormatText("{1:00}:{0:D2} {{{2}}}", 5, 123, true), "123:05 {True}"},
        {FormatText("[{0,4}|{1,-3}|{2: 0}]", "é", Size(2), 59.6f), "[   é|2  | 60]"},
        {FormatText("{0} {1:yyyy}", Size::Large, DateTime(2026, 1, 2)), "Large 2026"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
    // In turn: an argument that was not passed, braces left open or unopened, a missing or
    // negative index, a width beyond reason and an unknown number format.
    for (const char* format : {"{1}", "{0", "0}", "{}", "{-1}", "{0,99999999}", "{0:Q}"}) {
        EXPECT_THROW(FormatText(format, 1), Error) << format;
    }
}

TEST(DateFormatTest, DatesAndSpansReadBackAsTheyWereWritten) {
    const DateTime date = DateTime(2026, 12, 19, 13, 5, 9);
    // A tick is 100 nanoseconds, so 12345 ticks are 0.0012345 seconds, just filling the seven
    // decimals. On the twelve-hour clock the hour after midnight is written as 12 AM.
    const std::tuple<DateTime, std::string_view, std::string> dates[] = {
        {date, kGeneralDateFormat, "12/19/2026 1:05:09 PM"},
        {DateTime(2024, 2, 29, 0, 0, 1), kGeneralDateFormat, "2/29/2024 12:00:01 AM"},
        {date + TimeSpan(12345), kRoundTripDateFormat, "2026-12-19T13:05:09.0012345Z"},
        {date + 40ms, "yyMMdd_HH-mm-ss-fff", "261219_13-05-09-040"},
        {DateTime(), "yyyy/MM/dd", "0001/01/01"},
    };
    for (const auto& [value, pattern, text] : dates) {
        EXPECT_EQ(FormatDate(value, pattern), text);
        EXPECT_EQ(ParseDate(text, pattern), value) << text;
    }
    // Parsing takes the whole text and exact widths: days that do not exist, a one-digit month, a
    // trailing space and a sign are all refused.
    for (const char* text : {"", "2026-02-30", "2026-2-03", "2026-13-01", "0000-01-01", "2026-01-01 ", "2026-01--1"}) {
        EXPECT_FALSE(ParseDate(text, "yyyy-MM-dd")) << text;
    }

    // Hours carry into days, so 26 hours are 1 day and 2 hours. A fraction has seven digits and
    // appears only when it is not zero.
    const std::pair<TimeSpan, std::string> spans[] = {
        {0s, "00:00:00"}, {26h + 3min + 4s, "1.02:03:04"}, {-1500ms, "-00:00:01.5000000"}};
    for (const auto& [value, text] : spans) {
        EXPECT_EQ(FormatSpan(value), text);
        EXPECT_EQ(ParseSpan(text), value) << text;
    }
    // 24 hours must be written as a day, and the large day count would overflow 64-bit ticks.
    for (const char* text : {"", "24:00:00", "1:2", "99999999.00:00:00", "00:00:00."})
        EXPECT_FALSE(ParseSpan(text)) << text;

    // Ticks count from the start of year 1, which lies 719,162 days before 1970.
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621'355'968'000'000'000);
    EXPECT_EQ(date.UnixSeconds(), 1'797'685'509);
}

TEST(EncodingTest, ConvertsAndReplacesWhatIsInvalid) {
    EXPECT_EQ(Unicode::ToUpper("café ß жук 카페"), "CAFÉ ß ЖУК 카페");
    // Low byte first. The emoji lies beyond 16 bits and becomes the pair D83D DE00, hence 3d d8 00
    // de.
    EXPECT_EQ(ToHex(Unicode::ToUtf16Bytes("A가😀")), "410000ac3dd800de");
    EXPECT_EQ(Unicode::FromUtf16Bytes(Unicode::ToUtf16Bytes("A가😀")), "A가😀");
    // Half of a surrogate pair followed by a single odd byte: each becomes one replacement
    // character.
    EXPECT_EQ(Unicode::FromUtf16Bytes("\x3d\xd8\x41"), "\uFFFD\uFFFD");
    // C3 announces a second byte, but the bracket cannot be one. Only C3 is replaced and the
    // bracket is kept.
    EXPECT_EQ(Unicode::Decode("a\xC3(\xFF"), U"a\uFFFD(\uFFFD");

    for (const auto& [bytes, text] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo\xFF", "Zm9v/w=="}}) {
        EXPECT_EQ(ToBase64(bytes), text);
        EXPECT_EQ(FromBase64(text), bytes);
    }
    // Padding must be present and complete, and nothing may follow it.
    for (const char* text : {"Zg", "Z===", "Zg=a", "Zg==Zg==", "Z*9v"}) EXPECT_FALSE(FromBase64(text)) << text;

    EXPECT_EQ(ToHex(Md5("abc")), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(ToHex(Sha256("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST(EncodingTest, CollatesByLettersThenAccentsThenCase) {
    // Sorted by bytes, the capitals would come first and \"éclair\" last. Here case decides only
    // between words that are otherwise equal, and an accent outweighs case.
    std::vector<std::string> names{"Banana", "éclair", "apple2", "banana", "Eclair", "cherry", "apple", "eclair"};
    std::ranges::sort(names, [](const std::string& a, const std::string& b) { return Unicode::Collate(a, b) < 0; });
    EXPECT_THAT(names,
                testing::ElementsAre("apple", "apple2", "banana", "Banana", "cherry", "eclair", "Eclair", "éclair"));
    EXPECT_EQ(Unicode::Collate("카페", "카페"), 0);
}

TEST(BigIntegerTest, ReadsDecimalDigitsOnly) {
    // The leading zero must not make the number octal, and the result is too large for 64 bits.
    EXPECT_EQ((*ParseBigInteger("-099999999999999999999") - 1).str(), "-100000000000000000000");
    EXPECT_EQ(ParseBigInteger("000")->str(), "0");
    for (const char* text : {"", "-", "0x10", "1.5", "12a"}) EXPECT_FALSE(ParseBigInteger(text)) << text;
}

TEST(ConsoleTextTest, ColourMarksBecomeATerminalsColoursOrGo) {
    struct Case {
        const char* message;
        const char* onTerminal;
        const char* elsewhere;
    };
    // Each hex pair becomes a decimal, so ff8855 gives 255;136;85, and a fourth pair is dropped.
    // Closing an inner mark returns to the outer colour, and 39 restores the terminal's own, also
    // when a mark is left open. Marks that are malformed or close nothing stay as text.
    for (const auto& [message, onTerminal, elsewhere] : std::initializer_list<Case>{
             {"<color=#ff8855>[Sender]</color> ok", "\x1b[38;2;255;136;85m[Sender]\x1b[39m ok", "[Sender] ok"},
             {"<color=88FF55AA>a<color=#000000>b</color>c</color>",
              "\x1b[38;2;136;255;85ma\x1b[38;2;0;0;0mb\x1b[38;2;136;255;85mc\x1b[39m", "abc"},
             {"<color=#ff8855>never closed", "\x1b[38;2;255;136;85mnever closed\x1b[39m", "never closed"},
             {"a < b </color> <color=red> <color=#12345>", "a < b </color> <color=red> <color=#12345>",
              "a < b </color> <color=red> <color=#12345>"},
         }) {
        EXPECT_EQ(Log::ForConsole(message, true), onTerminal) << message;
        EXPECT_EQ(Log::ForConsole(message, false), elsewhere) << message;
    }
}

}  // namespace
}  // namespace Platform
