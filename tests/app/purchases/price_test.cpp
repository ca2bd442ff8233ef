/*
 * Feeds a product list to the store through its settings file, connects, and compares the price
 * text the purchase code gives for each product.
 */
#include "app/purchases/payments.h"
#include "platform/store/store_service.h"
#include "tests/support/engine_test.h"

namespace Testing {
namespace {

using Tallowick::Core::IapManager;

class PriceTest : public EngineTest {};

TEST_F(PriceTest, TheStoresPriceShowsTheDigitsOfItsCurrency) {
    struct Case {
        std::string_view currency;
        double price;
        std::string_view shown;
    };
    // Won and yen show no decimals, so 1200.4 yen reads 1200, while the others, rupiah included,
    // are padded to two: 34.9 gives 34.90.
    constexpr Case kCases[] = {
        {"USD", 7.99, "USD 7.99"}, {"MYR", 34.9, "MYR 34.90"},       {"EUR", 5, "EUR 5.00"},
        {"GBP", 0.5, "GBP 0.50"},  {"IDR", 129000, "IDR 129000.00"}, {"KRW", 12000, "KRW 12000"},
        {"JPY", 980, "JPY 980"},   {"JPY", 1200.4, "JPY 1200"},
    };
    std::string products;
    for (std::size_t i = 0; i < std::size(kCases); ++i) {
        // The index makes the id, p0 onwards, by which the last loop finds each case again.
        products += fmt::format(R"({}{{"Id": "p{}", "Title": "No ads", "Price": {}, "CurrencyCode": "{}"}})",
                                i == 0 ? "" : ",", i, kCases[i].price, kCases[i].currency);
    }
    WriteContent("settings/store.json", fmt::format(R"({{"Products": [{}]}})", products));
    bool connected = false;
    StoreService::Current().Connect([&](bool isConnected) { connected = isConnected; });
    // Connecting answers through a callback, so frames are run until it comes; without a
    // connection the prices would mean nothing, hence the assertion.
    ASSERT_TRUE(RunUntil([&] { return connected; }, 1));

    for (std::size_t i = 0; i < std::size(kCases); ++i) {
        EXPECT_EQ(IapManager::GetProductPrice(fmt::format("p{}", i)), kCases[i].shown);
    }
}

}  // namespace
}  // namespace Testing
