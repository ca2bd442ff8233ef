/*
 * Draws the upgrade row of one stat and turns its three buttons into purchases through
 * GameManager. The click handlers do not touch the widgets: UpdateHandler redraws the row when it
 * is enabled and when GameManager raises OnUpgrade. Each redraw works from the current level,
 * money and gems, so the row stores no progress of its own.
 */
#include "game/screens/upgrades/list_item_upgrade_stat.h"

#include "game/core/config.h"
#include "game/core/managers/sound_manager.h"
#include "game/core/progression/game_manager.h"

namespace Tarnmoor {
namespace {

const RegisterComponent<ListItemUpgradeStat> kListItemUpgradeStat;
const RegisterComponent<ListItemUpgradeStatEmployee> kListItemUpgradeStatEmployee;

constexpr Color kAffordable{1, 1, 1, 1}, kUnaffordable{1, 0.243f, 0.243f, 1};

GameManager& Hub() {
    return *GameManager::Instance();
}

// Relies on the order of the enum: EmployeeServer and whatever follows it count as staff stats, so
// a stat of the player has to be declared before it.
bool IsEmployee(StatType stat) {
    return stat >= StatType::EmployeeServer;
}

}  // namespace

void UpgradeStatRow::DescribeRow(Fields& fields) {
    fields("upgradeButton", upgradeButton)("upgradeButton2", upgradeButton2)("upgradeButton3", upgradeButton3);
    fields("levelText", levelText)("priceText", priceText)("priceTextGem", priceTextGem);
    fields("levelImages", levelImages)("currentLevelImage", currentLevelImage);
    fields("offSprite", offSprite)("onSprite", onSprite);
}

void UpgradeStatRow::OnCreate() {
    upgradeButton->Clicked.Subscribe(this, &UpgradeStatRow::OnClickMoney);
    upgradeButton2->Clicked.Subscribe(this, &UpgradeStatRow::OnClickGem);
    upgradeButton3->Clicked.Subscribe(this, &UpgradeStatRow::OnClickVideo);
    Hub().OnUpgrade.Subscribe(this, &UpgradeStatRow::UpdateHandler);
}

bool UpgradeStatRow::IsMaxLevel() const {
    // The limit is chosen by the stat and not by levelCap, so a row's class and its stat must
    // belong to the same group for this check and the drawing to agree.
    return Hub().GetStatLevel(stat) >= (IsEmployee(stat) ? Config::MaxUpgradeForEmployee : Config::MaxUpgrade);
}

bool UpgradeStatRow::CanUpgrade() const {
    return Hub().PlayerMoney() >= Hub().GetUpgradePrice(stat) && !IsMaxLevel();
}

void UpgradeStatRow::UpdateHandler() const {
    const int price = Hub().GetUpgradePrice(stat), gemPrice = GameManager::GetUpgradePriceForGem(stat);
    priceText->SetText(GameManager::GetFormattedMoney(price));
    priceTextGem->SetText(std::to_string(gemPrice));
    // The level doubles as the number of lit steps. At level 2, images 0 and 1 are lit, the marker
    // sits on image 2 and the text reads "Lv. 3". The clamp keeps a level beyond levelCap from
    // being shown as higher.
    const int index = std::min(Hub().GetStatLevel(stat), levelCap);

    if (IsMaxLevel()) {
        // The money button stays in view to say so.
        upgradeButton->SetActive(true);
        upgradeButton->Interactable = upgradeButton2->Interactable = false;
        for (const Ref<UI::Text>& text : {priceText, priceTextGem}) {
            text->SetText("Max");
            text->SetColor(kAffordable);
        }
        currentLevelImage->SetActive(false);
        upgradeButton3->SetActive(false);
    } else {
        // The money and video buttons take turns: at a price of 100 with 80 in hand, the video
        // button shows and the money button is hidden. The gem button is only disabled when gems
        // are short, not hidden.
        const bool isAffordable = Hub().PlayerMoney() >= price;
        upgradeButton->Interactable = isAffordable;
        upgradeButton->SetActive(isAffordable);
        upgradeButton3->SetActive(!isAffordable);
        upgradeButton2->Interactable = Hub().PlayerGem() >= gemPrice;
        priceText->SetColor(upgradeButton->Interactable ? kAffordable : kUnaffordable);
        priceTextGem->SetColor(upgradeButton2->Interactable ? kAffordable : kUnaffordable);
        currentLevelImage->SetActive(true);
        // Below the maximum, index is at most one less than the limit, so the list needs as many
        // images as the limit; at() throws if it is shorter.
        currentLevelImage->SetParent(levelImages.at(index)->Object(), Keep::LocalPose);
        currentLevelImage->GetTransform().SetLocalPosition(Vec3(0));
    }

    for (int i = 0; i < std::ssize(levelImages); ++i) levelImages[i]->SetSprite(i < index ? onSprite : offSprite);
    levelText->SetText(fmt::format("Lv. {}", index + 1));
}

void UpgradeStatRow::OnClickMoney() const {
    SoundManager::Instance()->PlaySoundUI("button");
    Hub().UpgradeStat(stat, /*isAd=*/false);
}

void UpgradeStatRow::OnClickGem() const {
    SoundManager::Instance()->PlaySoundUI("button");
    Hub().UpgradeStatForGem(stat);
}

void UpgradeStatRow::OnClickVideo() const {
    SoundManager::Instance()->PlaySoundUI("button");
    // The callback holds the stat by value and not the row, so the reward is still paid if the row
    // is gone by the time the video ends.
    TallowickCoreWrapper::ShowRewardVideo(placement, [type = stat](bool isRewarded) {
        if (isRewarded) GameManager::Instance()->UpgradeStat(type, /*isAd=*/true);
    });
}

}  // namespace Tarnmoor
