/*
 * Builds the product catalogue from ids that carry category, currency, name and price, and answers
 * lookups on it. `CollectItems` parses the raw entries, adds the legacy ones as given, and then
 * registers ids and tokens with the payment manager, grouped by category. Entries with the same
 * category and name share one item, which keeps one price per currency and picks among them when
 * it is asked. Lookups find nothing before the first run, and a further run ends the life of the
 * pointers they returned.
 */
#include "app/purchases/catalogue.h"

#include "app/purchases/payments.h"
#include "foundation/collection_extensions.h"
#include "platform/base/unicode.h"

namespace Tallowick::Orvane::IAP_v2 {
namespace {

using namespace Tallowick::Util::CollectionExtensions;
using Core::PaymentManager;

const LoadHook kCollectItems(LoadHook::AfterFirstScene, &DataBase::CollectItems);

/// False when `text` does not hold `part`.
bool RemoveAll(std::string& text, const std::string& part) {
    const std::size_t before = text.size();
    // `part` must not be empty, or the search would match at the same place forever. The callers
    // pass at least a dot or an underscore.
    for (std::size_t place = 0; (place = text.find(part, place)) != std::string::npos;) text.erase(place, part.size());
    return text.size() < before;
}

bool IsValidPrice(const std::string& price) {
    constexpr std::array<std::string_view, 3> _validPriceSet{".33", ".66", ".99"};
    // The text must be a number and also have one of the endings: "7.99" passes, while "7.50" and
    // "8" do not.
    return TryParse<double>(price) &&
           std::ranges::any_of(_validPriceSet, [&](auto end) { return price.ends_with(end); });
}

/// The ids of one category and their tokens, index for index.
struct Registration {
    PaymentManager::Texts ids, tokens;
};

// Ids and tokens go out in two calls and in the same order, so that they can be matched by index.
// `Unknown` registers nothing.
void Register(EProductCategory category, const Registration& products) {
    if (category == EProductCategory::Consumable) {
        PaymentManager::RegistConsumable(products.ids);
        PaymentManager::RegistAttributionConsumable(products.tokens);
    } else if (category == EProductCategory::Nonconsumable) {
        PaymentManager::RegistNonConsumable(products.ids);
        PaymentManager::RegistAttributionNonConsumable(products.tokens);
    } else if (category == EProductCategory::Subscription) {
        PaymentManager::RegistSubscription(products.ids);
        PaymentManager::RegistAttributionSubscription(products.tokens);
    }
}

}  // namespace

EProductCategory ProductCategoryParser::Parse(std::string_view token) {
    if (token == "con") return EProductCategory::Consumable;
    if (token == "non") return EProductCategory::Nonconsumable;
    return token == "sub" ? EProductCategory::Subscription : EProductCategory::Unknown;
}

ECurrencyCode CurrencyCodeParser::Parse(std::string_view token) {
    // Lowered first because the enum's names are in lower case: "USD" gives `usd`.
    return EnumFromName<ECurrencyCode>(Unicode::ToLower(token)).value_or(ECurrencyCode::unknown);
}

bool PurchaseItem::HasProductId(std::string_view productId) const {
    return std::ranges::any_of(_metaDataSet, [&](const auto& entry) { return entry.second.ProductId == productId; });
}

std::optional<PurchaseItem::CurrencyBaseMetaData> PurchaseItem::GetMetaData() const {
    const LogClassPrinter printer("PurchaseItem", "#5588ff");
    const ECurrencyCode currency = PurchaseHelper::CurrencyCodeEnum();
    // An item without entries has to be turned away here, since the last fallback below reads the
    // first entry.
    if (_metaDataSet.empty() || currency == ECurrencyCode::unknown) {
        printer.Error("GetMetaData",
                      _metaDataSet.empty() ? "No have any meta data." : "Please initialize to currency code first.");
        return std::nullopt;
    }
    // The store's currency is preferred, then dollars. An item priced only in rupiah, in a store
    // that uses dollars, matches neither and falls through to its first entry, with an error line.
    for (const ECurrencyCode wanted : {currency, ECurrencyCode::usd}) {
        if (const CurrencyBaseMetaData* metaData = _metaDataSet.Find(wanted)) return *metaData;
    }
    const auto& [firstCurrency, first] = *_metaDataSet.begin();
    printer.Error("GetMetaData",
                  fmt::format("Not found metadata from {0}. use {1}", EnumName(currency), EnumName(firstCurrency)));
    return first;
}

void DataBase::CollectItems() {
    DataBase& self = Current();
    const FuncLogPrinter& log = self._classPrinter.GetFuncPrinter("CollectItems");
    log.Begin();
    // Without an app id the prefix to strip would be a lone ".", and parsing would remove every
    // dot from the ids. Returning before the clearing below also leaves an earlier catalogue in
    // place.
    if (CurrentDevice().AppId.empty())
        return log.Error("PackageName 이 비어있습니다. PackageName 을 입력해야 IAP 가 정상적으로 동작합니다.");

    self.items.clear();
    std::map<EProductCategory, Registration> registrations;
    // Adds the id and the token together, which keeps the two lists of a category equally long.
    const auto added = [&](std::string_view tag, std::size_t index, const RawData& raw, EProductCategory category) {
        registrations[category].ids.push_back(raw.ProductId);
        registrations[category].tokens.push_back(raw.AttributionToken);
        log.Log(fmt::format("{} | [{}] {},  {}", tag, index, raw.ProductId, raw.AttributionToken));
    };
    for (std::size_t i = 0; i < self._rawDatas.size(); ++i) {
        if (const PurchaseItem* item = self.TryAddItemToSet(self._rawDatas[i])) {
            added("ADDED ITEM", i, self._rawDatas[i], item->CategoryEnum);
        } else {
            log.Error(fmt::format("failed to parse item. index: {0}", i));
        }
    }
    // Legacy entries skip the parsing and its price check. They come second, so one with the same
    // category and name replaces a dollar entry made above, though the ids of both are registered.
    for (std::size_t i = 0; i < self._legacyRawDatas.size(); ++i) {
        const LegacyRawData& raw = self._legacyRawDatas[i];
        self.ItemFor(raw.CategoryEnum, raw.NameEnum)
            .AddMetaData({ECurrencyCode::usd, raw.Price, raw.ProductId, raw.AttributionToken});
        added("ADDED LEGACY ITEM", i, raw, raw.CategoryEnum);
    }
    // Registered only once all entries are collected, so that each category is handed over as one
    // complete list.
    for (const auto& [category, products] : registrations) Register(category, products);
    log.End();
}

const PurchaseItem* DataBase::TryGetItem(EProductCategory category, EProductName name) {
    const auto found = Current().items.find({category, name});
    return found == Current().items.end() ? nullptr : &found->second;
}

// Compares the whole id, with its prefix and price, and finds an item by its id in any currency,
// not just the store's.
const PurchaseItem* DataBase::FindByProductId(std::string_view productId) {
    for (const auto& [key, item] : Current().items) {
        if (item.HasProductId(productId)) return &item;
    }
    return nullptr;
}

std::vector<const PurchaseItem*> DataBase::GetAllItemEnumerator(EProductCategory category) {
    std::vector<const PurchaseItem*> found;
    for (const auto& [key, item] : Current().items) {
        if (item.CategoryEnum == category) found.push_back(&item);
    }
    return found;
}

// Takes "tarnmoor.non.usd.noads_7.99" apart in steps: without the prefix it is
// "non.usd.noads_7.99", the price is "7.99", and the remaining "non.usd.noads" splits into
// category, currency and name.
PurchaseItem* DataBase::TryAddItemToSet(const RawData& rawData) {
    const FuncLogPrinter& log = _classPrinter.GetFuncPrinter("TryAddItemToSet");
    const auto refuse = [&](const std::string& reason) {
        log.Error(reason);
        return nullptr;
    };
    log.Begin("productId: " + rawData.ProductId + ",  attribution: " + rawData.AttributionToken);
    if (rawData.ProductId.empty()) return refuse("productId is null or empty");
    if (rawData.AttributionToken.empty()) return refuse("attribution token is null or empty");

    // Worked on as a copy, because the item stores the full id.
    std::string rest = rawData.ProductId;
    // Either prefix will do. The short one is tried only when the full app id is not found.
    const bool hasPrefix =
        RemoveAll(rest, CurrentDevice().AppId + ".") || RemoveAll(rest, fmt::format("{}.", PackageNameShort));
    if (!hasPrefix || rest.empty()) return refuse("invalid product id.");
    // Without this test, a missing underscore would make the next line take the whole text as the
    // price.
    if (rest.find('_') == std::string::npos) return refuse("not found price infomation.");
    const std::string price = rest.substr(rest.rfind('_') + 1);
    if (!IsValidPrice(price)) return refuse("failed to parse price. priceStr: " + price);

    // The price has to go before the split, as it holds a dot itself: the third part would
    // otherwise be "noads_7".
    RemoveAll(rest, "_" + price);
    const std::vector<std::string> parts = ToStringList(rest, '.');
    // Parts after the third are ignored.
    if (parts.size() < 3) return refuse("invlaid infomation. infomation: " + rest);
    const EProductCategory category = ProductCategoryParser::Parse(parts[0]);
    const ECurrencyCode currency = CurrencyCodeParser::Parse(parts[1]);
    const EProductName name = ProductNameParser::Parse(parts[2]);
    if (category == EProductCategory::Unknown) return refuse("invlaid product category. category: " + parts[0]);
    if (currency == ECurrencyCode::unknown) return refuse("not supported currency code. code: " + parts[1]);
    if (name == EProductName::Unknown) return refuse("invalid product name. name: " + parts[2]);

    // Reached only when every check has passed, so a refused entry leaves no empty item in the
    // catalogue.
    PurchaseItem& item = ItemFor(category, name);
    // A second entry for the same item and currency replaces the first.
    item.AddMetaData({currency, price, rawData.ProductId, rawData.AttributionToken});
    log.End("result: true");
    return &item;
}

PurchaseItem& DataBase::ItemFor(EProductCategory category, EProductName name) {
    // Creates the item on first use and otherwise returns the existing one, which is how the
    // currencies of a product come together. Adding further items to the map does not move it, so
    // the reference stays valid.
    PurchaseItem& item = items[{category, name}];
    item.CategoryEnum = category;
    item.NameEnum = name;
    return item;
}

}  // namespace Tallowick::Orvane::IAP_v2
