/*
 * Checks the small helpers for tolerant parsing, digests and encodings, dates, log printers and
 * cached assets. The text helpers are tested as pure functions, whereas the printer and the asset
 * cache need the engine fixture, whose collected errors show what was logged. Bad input is
 * expected to end in a fallback, an empty result or a logged error, not in an exception.
 */
#include "foundation/asset_helpers.h"
#include "foundation/collection_extensions.h"
#include "foundation/log_printers.h"
#include "foundation/string_helpers.h"
#include "tests/support/engine_test.h"

namespace Testing {
namespace {

using namespace Tallowick;
using namespace Util::CollectionExtensions;
using namespace StringExtensions;
using testing::ElementsAre, testing::HasSubstr, testing::SizeIs;

TEST(TolerantParsing, WhatIsNotExactlyANumberGivesTheFallback) {
    EXPECT_EQ(IntValue(" 42 ", 7), 42);
    // Fractions, group separators, hexadecimal and the first value above the int range are refused
    // whole; no leading part such as the 12 of "12.5" is taken.
    for (const char* text : {"12.5", "1,000", "0x10", "2147483648", "null", ""})
        EXPECT_EQ(IntValue(text, 7), 7) << text;
    EXPECT_EQ(ByteValue("256", 1), 1);
    EXPECT_EQ(FloatValue("1e3", 2), 1000);
    for (const char* text : {"1,5", "1e39"}) EXPECT_EQ(FloatValue(text, 2), 2) << text;
    // Letter case and surrounding blanks do not matter for booleans. "1" is not one of their
    // words, so it gives the default fallback of false.
    EXPECT_TRUE(BoolValue(" TRUE ") && !BoolValue("1") && BoolValue("maybe", true));
}

TEST(TolerantParsing, ListsOfNumbersSkipEmptyPiecesAndListsOfTextsKeepThem) {
    // Five pieces give three numbers: the empty one adds nothing, and "null" and "x" together add
    // a single 0.
    EXPECT_THAT(ToIntList("1,,2,null,x"), ElementsAre(1, 2, 0));
    EXPECT_THAT(ToIntList("3;4", ';'), ElementsAre(3, 4));
    EXPECT_THAT(ToStringList("a,,b"), ElementsAre("a", "", "b"));
    EXPECT_THAT(ToStringList("null"), ElementsAre());
}

TEST(StringHelpers, DigestsAndDisguisesAreThoseThatStoredDataHas) {
    // The two digests differ in form: MD5 is lower-case hexadecimal, SHA-256 is Base64.
    EXPECT_EQ(Md5Sum(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(ToSha256(""), "47DEQpj8HBSa+/TImW+5JCeuQeRkm5NMpJWZG3hSuFU=");
    // The text is encoded with two bytes per character: four characters make 8 bytes and so 12
    // Base64 characters, where UTF-8 would make 5 bytes and 8 characters.
    EXPECT_EQ(EncodeToBase64("café"), "YwBhAGYA6QA=");
    EXPECT_EQ(DecodeFromBase64("YwBhAGYA6QA="), "café");
    EXPECT_EQ(UTF8("a ~\n"), "a ~\\u000a");
    // Seven characters pass unchanged; from the eighth on, the first seven are kept and dots are
    // added.
    EXPECT_EQ(Short("1234567") + Short("12345678"), "12345671234567...");
}

TEST(StringHelpers, DatesAreReadExactlyWithTheCultureAndTheStylesGiven) {
    // Reads a date and prints it again, so one string comparison covers all the fields. A date
    // that cannot be read shows up as the first day of year 1, not as an exception.
    const auto read = [](std::string_view text, const DateCulture& culture = kUsCulture,
                         DateStyles style = DateStyles::None, std::string_view format = DefaultFormatForDateTime) {
        return DateTimeToString(ToDateTime(text, format, culture, style));
    };
    const std::string time = "2026/12/19 13:05:09", failed = "0001/01/01 00:00:00";
    EXPECT_EQ(DateTimeToString(DateTime(2026, 12, 19, 13, 5, 9)), time);
    EXPECT_EQ(read(time), time);
    EXPECT_EQ(read("2026-12-19 13:05:09"), failed);

    // The slash and colon of the format stand for the culture's separators, so a dotted culture
    // reads dots and refuses the slashes.
    constexpr DateCulture kDotted{.DateSeparator = ".", .TimeSeparator = "."};
    EXPECT_EQ(read("2026.12.19 13.05.09", kDotted), time);
    EXPECT_EQ(read(time, kDotted), failed);
    constexpr DateCulture kKorean{.AmDesignator = "오전", .PmDesignator = "오후"};
    // The 12-hour 01 becomes 13 through the culture's own afternoon word; the English one is not
    // accepted in its place.
    EXPECT_EQ(read("2026/12/19 01:05:09 오후", kKorean, DateStyles::None, "yyyy/MM/dd hh:mm:ss tt"), time);
    EXPECT_EQ(read("2026/12/19 01:05:09 PM", kKorean, DateStyles::None, "yyyy/MM/dd hh:mm:ss tt"), failed);

    using enum DateStyles;
    // Each style opens one place to blanks. The inner style also lets the format's own blank be
    // absent, as in "2026/12/1913:05:09", but does not cover the ends.
    const std::tuple<std::string_view, DateStyles, bool> styles[] = {
        {" 2026/12/19 13:05:09", None, false},
        {" 2026/12/19 13:05:09", AllowLeadingWhite, true},
        {"2026/12/19 13:05:09 ", AllowLeadingWhite, false},
        {"2026/12/19 13:05:09\t", AllowTrailingWhite, true},
        {"2026/12/19  13:05:09", AllowLeadingWhite | AllowTrailingWhite, false},
        {"2026 / 12/19  13:05:09", AllowInnerWhite, true},
        {"2026/12/1913:05:09", AllowInnerWhite, true},
        {" 2026/12/19 13:05:09 ", AllowInnerWhite, false},
        {" 2026 /12/19 13:05:09 ", AllowWhiteSpaces, true},
    };
    for (const auto& [text, style, isRead] : styles)
        EXPECT_EQ(read(text, kUsCulture, style), isRead ? time : failed) << text << " " << unsigned(style);
}

using FoundationTest = EngineTest;

TEST_F(FoundationTest, APrinterNamesItsClassAndFunctionUntilItIsSwitchedOff) {
    LogClassPrinter printer("Till", "55ff88");
    const FuncLogPrinter& function = printer.GetFuncPrinter("Open");
    function.Error("jammed");
    // The function printer was obtained before the switch and still obeys it, so one entry is
    // expected in the log.
    printer.Enable = false;
    function.Error("jammed again");
    EXPECT_THAT(Errors.Take(), ElementsAre(testing::AllOf(HasSubstr("Till"), HasSubstr("Open"), HasSubstr("jammed"))));
}

TEST_F(FoundationTest, CopiesIgnoreTheirTemplatesPlaceAndMissingAssetsAreNotCached) {
    WriteContent("items/cup.json", R"({"position": [1, 2, 3]})");
    CachedAsset<SceneObject> items("items");
    // The template stands at (1, 2, 3), yet its copy without a parent starts at the origin.
    EXPECT_THAT(ObjectUtil::Instantiate(items.Get("cup"), nullptr)->GetTransform().Position(), IsNear(Vec3(0)));
    EXPECT_FALSE(items.Get("saucer"));
    EXPECT_TRUE(items.IsCached("cup") && !items.IsCached("saucer"));
    // The one error comes from the missing asset.
    EXPECT_THAT(Errors.Take(), SizeIs(1));
}

}  // namespace

}  // namespace Testing
