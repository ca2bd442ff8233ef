#pragma once

#include "app/purchases/catalogue.h"
#include "game/core/common.h"
#include "game/core/save/records.h"

namespace Tarnmoor {

/// Knows whether the player has bought the removal of ads, and grants what is bought.
class PurchaseManager : public SingletonBase<PurchaseManager> {
public:
    using EProductCategory = Tallowick::Orvane::IAP_v2::EProductCategory;
    using EProductName = Tallowick::Orvane::IAP_v2::EProductName;

    void OnCreate() override;

    bool HasNoAds() const { return purchaseData.HasNoAds; }
    void ApplyProduct(EProductName productName);
    /// "-" while the store has no price for it.
    static std::string GetProductPrice(EProductCategory productCategory, EProductName productName);

private:
    PurchaseData purchaseData;
};

}  // namespace Tarnmoor
