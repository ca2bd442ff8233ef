#pragma once

#include "foundation/log_printers.h"

namespace Tallowick::Orvane::IAP_v2 {

enum class EProductCategory { Unknown, Consumable, Nonconsumable, Subscription };
enum class EProductName { Unknown, NoAds, NoAdsPlus, NoAdsMinus };
enum class ECurrencyCode { unknown, usd, idr };

// The tokens of a product id. Only the currency may be written in any case.
struct ProductCategoryParser {
    static EProductCategory Parse(std::string_view token);
};
struct CurrencyCodeParser {
    static ECurrencyCode Parse(std::string_view token);
};
struct ProductNameParser {
    static EProductName Parse(std::string_view token) {
        return token == "noads" ? EProductName::NoAds : EProductName::Unknown;
    }
};

/// One thing for sale, with an id and a price for each currency.
class PurchaseItem {
public:
    struct CurrencyBaseMetaData {
        ECurrencyCode CurrencyEnum = ECurrencyCode::usd;
        std::string Price, ProductId, AttributionToken;
    };

    EProductCategory CategoryEnum{};
    EProductName NameEnum{};

    // In the store's currency, or else in dollars.
    std::string ProductId() const { return GetMetaData().value_or(CurrencyBaseMetaData()).ProductId; }
    std::string AttributionToken() const { return GetMetaData().value_or(CurrencyBaseMetaData()).AttributionToken; }
    std::string Price() const { return GetMetaData().value_or(CurrencyBaseMetaData{.Price = "-"}).Price; }

    void AddMetaData(const CurrencyBaseMetaData& metaData) { _metaDataSet[metaData.CurrencyEnum] = metaData; }
    bool HasProductId(std::string_view productId) const;

private:
    std::optional<CurrencyBaseMetaData> GetMetaData() const;

    OrderedMap<ECurrencyCode, CurrencyBaseMetaData> _metaDataSet;
};

/// The product catalogue, made from ids such as "tarnmoor.non.usd.noads_7.99".
class DataBase {
public:
    struct RawData {
        std::string ProductId, AttributionToken;
    };
    /// An id from before that form, with what it does not say. Its price is in dollars.
    struct LegacyRawData : RawData {
        EProductCategory CategoryEnum{};
        EProductName NameEnum{};
        std::string Price;
    };

    std::vector<RawData> _rawDatas{{"tarnmoor.non.usd.noads_7.99", "wqzpvk"}};
    std::vector<LegacyRawData> _legacyRawDatas;

    static DataBase& Current() { return Engine::Local<DataBase>(); }

    /// Builds it, and registers its ids for revenue reports. It runs by itself after the first scene has loaded.
    static void CollectItems();
    /// Null when there is none.
    static const PurchaseItem* TryGetItem(EProductCategory category, EProductName name);
    static const PurchaseItem* FindByProductId(std::string_view productId);
    static std::vector<const PurchaseItem*> GetAllItemEnumerator(EProductCategory category);
    static const std::vector<RawData>& RawDataEnumerator() { return Current()._rawDatas; }

private:
    static constexpr std::string_view PackageNameShort = "tarnmoor";

    /// Null, after an error line, for an entry that does not parse.
    PurchaseItem* TryAddItemToSet(const RawData& rawData);
    PurchaseItem& ItemFor(EProductCategory category, EProductName name);

    std::map<std::pair<EProductCategory, EProductName>, PurchaseItem> items;
    LogClassPrinter _classPrinter{"IAP_v2.DataBase", "#55ff88"};
};

}  // namespace Tallowick::Orvane::IAP_v2
