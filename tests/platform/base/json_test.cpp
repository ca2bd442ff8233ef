/*
 * Writes and reads a small struct as JSON through its Describe method, which pairs names with
 * members for both directions. The tests fix the exact text written, how input is laid over
 * default values, and which input is refused with a DataError.
 */
#include <gmock/gmock.h>

#include "platform/base/fields.h"

namespace Platform {
namespace {

enum class Drink { Tea, Coffee = 100 };
constexpr auto EnumValues(Drink) {
    return std::array{Drink::Tea, Drink::Coffee};
}

struct Ledger {
    std::string Owner = "Zoë";
    std::int64_t Money = 150;
    float Rating = 13;
    Drink Favourite = Drink::Coffee;
    OrderedMap<Drink, float> Prices{{Drink::Coffee, 0.1f}};
    std::optional<std::vector<int>> Visits;

    void Describe(Fields& fields) {
        // The order of these calls is the order of the fields in the output.
        fields("Owner", Owner)("Money", Money)("Rating", Rating)("Favourite", Favourite);
        fields("Prices", Prices)("Visits", Visits);
    }
};

TEST(JsonTest, WritesFieldsCompactlyInTheirOrder) {
    EXPECT_EQ(ToJson(Ledger()).Dump(),
              R"({"Owner":"Zoë","Money":150,"Rating":13.0,"Favourite":100,"Prices":{"Coffee":0.1},"Visits":null})");
}

TEST(JsonTest, ReadsOverTheDefaults) {
    const Json json = Json::Parse(R"({"Favourite": "Tea", "Prices": {"0": 2}, "Visits": [3], "Later": true})");
    const auto ledger = FromJson<Ledger>(json, {.IgnoreUnknownFields = true});

    // The map is merged, not replaced: Coffee keeps its price, and the key "0" is read as Tea.
    EXPECT_EQ(
        ToJson(ledger).Dump(),
        R"({"Owner":"Zoë","Money":150,"Rating":13.0,"Favourite":0,"Prices":{"Coffee":0.1,"Tea":2.0},"Visits":[3]})");
}

TEST(JsonTest, RefusesWhatDoesNotFit) {
    // The numbers lie just or far outside their types: 2^64 - 1 for 64 signed bits, 2^31 for an
    // int, 1e300 for a float, 1e999 even for a double. The deep nesting must end in an error, not
    // in an exhausted stack.
    const std::string cases[] = {
        "",
        "[]",
        R"({"Money": 1.5})",
        R"({"Money": 18446744073709551615})",
        R"({"Rating": 1e300})",
        R"({"Rating": 1e999})",
        R"({"Visits": [2147483648]})",
        R"({"Prices": {"Milk": 1}})",
        "{\"Owner\": \"\xFF\"}",
        std::string(100'000, '['),
    };
    for (const std::string& text : cases) {
        EXPECT_THROW(FromJson<Ledger>(Json::Parse(text), {.IgnoreUnknownFields = true}), DataError)
            << text.substr(0, 40);
    }
}

}  // namespace
}  // namespace Platform
