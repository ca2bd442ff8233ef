/*
 * Loads the purchase record on creation, grants what is bought and asks the store for prices. The
 * ad-free state lives both in this record and in the user's profile, and a grant writes both. On
 * loading, either one is enough.
 */
#include "game/core/managers/purchase_manager.h"

#include "ads/ads_helper.h"
#include "app/purchases/payments.h"
#include "app/user.h"
#include "game/core/save/save_system.h"

namespace Tarnmoor {
namespace {

const RegisterComponent<PurchaseManager> kPurchaseManager;

using Hollowpine::Kitchenline::SaveSystem;
using Tallowick::Core::User;

constexpr const char* kSaveKey = "PurchaseData";

}  // namespace

void PurchaseManager::OnCreate() {
    purchaseData = SaveSystem::LoadData<PurchaseData>(kSaveKey).value_or(PurchaseData());
    // The store may deliver an interrupted purchase at start-up, when only the profile is there to take it.
    purchaseData.HasNoAds |= User::NoAds();
}

void PurchaseManager::ApplyProduct(EProductName productName) {
    if (productName == EProductName::NoAds) {
        User::SetNoAds(true);
        User::Save();
        purchaseData.HasNoAds = true;
        Tallowick::Orvane::Ads::AdsHelper::Banner::Hide();
    }
    SaveSystem::SaveData(purchaseData, kSaveKey);
}

std::string PurchaseManager::GetProductPrice(EProductCategory productCategory, EProductName productName) {
    return Tallowick::Orvane::IAP_v2::PurchaseHelper::TryGetLocalPrice(productCategory, productName).value_or("-");
}

}  // namespace Tarnmoor
