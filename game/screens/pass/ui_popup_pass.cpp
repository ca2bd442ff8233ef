/*
 * Builds the pass list, one row for each level, and pays a reward when its button is tapped.
 * `UIPopupPass::Open` creates missing rows, fills them all and scrolls to the one that matters
 * now. A row draws itself from the pass level and from its record in `PassData`, which `Receive`
 * looks up again at each tap. That record is what keeps a reward from being paid twice, so payment
 * and mark belong together.
 */
#include "game/screens/pass/ui_popup_pass.h"

#include "app/build_setting.h"
#include "game/core/managers/sound_manager.h"
#include "game/core/managers/ui_manager.h"
#include "game/core/progression/game_manager.h"
#include "game/screens/main/ui_view_main.h"
#include "game/screens/pass/ui_view_pass.h"
#include "platform/ui/scroll_view.h"

namespace Tarnmoor {
namespace {

const RegisterComponent<ListItemPass> kListItemPass;
const RegisterComponent<UIPopupPass> kUIPopupPass;

const Color kLockedTint(0.3f, 0.3f, 0.3f, 1);
const Color kReachedBadge(1, 195 / 255.0f, 60 / 255.0f, 1);
const Color kReachedGauge(0, 223 / 255.0f, 1, 1);

}  // namespace

void ListItemPass::Describe(Fields& fields) {
    fields("levelText", levelText)("levelBackground", levelBackground)("gaugeImage", gaugeImage);
    fields("moneyIcon", moneyIcon)("gemIcon", gemIcon);
    fields("itemIcon", free.itemIcon)("amountText", free.amountText)("receiveEffect", free.receiveEffect);
    fields("receivedImage", free.receivedImage)("button", free.button)("lockCover", free.lockCover);
    fields("itemIcon2", premium.itemIcon)("amountText2", premium.amountText)("receiveEffect2", premium.receiveEffect);
    fields("receivedImage2", premium.receivedImage)("button2", premium.button)("lockCover2", premium.lockCover);
}

// Subscribed once here and not in `UpdateItem`, which runs at every opening for the same rows.
void ListItemPass::OnCreate() {
    free.button->Clicked.Subscribe(this, [this] { Receive(false); });
    premium.button->Clicked.Subscribe(this, [this] { Receive(true); });
}

void ListItemPass::UpdateItem(const PassRewardItemInfo& rewardInfo, int rowLevel) {
    // Kept because `Receive` pays from this copy and checks `level`; a row must be updated before
    // it can be tapped.
    passRewardInfo = rewardInfo;
    level = rowLevel;
    levelText->SetText(std::to_string(level));
    // Money is drawn in the open map's own colour; the authored icon serves where the map has none.
    if (Asset<Sprite> mapMoney = UIManager::Instance()->GetMoneyIconUI()) moneyIcon = std::move(mapMoney);
    Show(free, passRewardInfo.FreeItem);
    Show(premium, passRewardInfo.PremiumItem);

    const bool isReached = level <= GameManager::Instance()->PassLevel();
    levelBackground->SetColor(isReached ? kReachedBadge : kLockedTint);
    gaugeImage->SetColor(isReached ? kReachedGauge : kLockedTint);
    // `ShowReceived` also sets the premium button by its mark. The lines at the end of the method
    // lock that button again, so they have to stay after this block.
    if (isReached) {
        const PassDataItem* item = FindRecordItem();
        ShowReceived(free, item && item->isReceivedForFree);
        ShowReceived(premium, item && item->isReceivedForPremium);
    } else {
        for (Column* column : {&free, &premium}) {
            column->receivedImage->SetActive(false);
            column->receiveEffect->SetActive(false);
        }
        free.button->Interactable = false;
    }
    free.lockCover->SetActive(!isReached);
    // The premium track is not for sale yet.
    premium.button->Interactable = false;
    premium.lockCover->SetActive(true);
}

void ListItemPass::Show(Column& column, const RewardItemInfo& reward) const {
    // Whatever is not a gem is drawn as money, and `Receive` pays by the same rule.
    column.itemIcon->SetSprite(reward.Type == CurrencyType::Gem ? gemIcon : moneyIcon);
    column.amountText->SetText(std::to_string(reward.Amount));
}

void ListItemPass::ShowReceived(Column& column, bool isReceived) {
    column.receivedImage->SetActive(isReceived);
    column.receiveEffect->SetActive(!isReceived);
    column.button->Interactable = !isReceived;
}

void ListItemPass::Receive(bool isPremium) {
    GameManager& hub = *GameManager::Instance();
    // May be null, since a level gets its record only with its first claim.
    PassDataItem* item = FindRecordItem();
    // A tap that reached the button before it was refreshed must not pay twice.
    if (level > hub.PassLevel() || (item && (isPremium ? item->isReceivedForPremium : item->isReceivedForFree))) return;

    SoundManager::Instance()->PlaySoundUI("button");
    const RewardItemInfo& reward = isPremium ? passRewardInfo.PremiumItem : passRewardInfo.FreeItem;
    Column& column = isPremium ? premium : free;
    if (reward.Type == CurrencyType::Gem) {
        hub.AdjustGem(reward.Amount);
    } else {
        hub.AdjustMoney(reward.Amount);
        // In the same commit as the mark below, so that the one is never saved without the other.
        hub.SaveGameData();
    }
    column.receivedImage->SetActive(true);
    column.receiveEffect->SetActive(false);
    column.button->Interactable = false;

    if (!item) {
        // The list itself is optional too and is created by the first claim of all.
        std::vector<PassDataItem>& items =
            hub.PassData().DataItemList ? *hub.PassData().DataItemList : hub.PassData().DataItemList.emplace();
        // Taken from what `emplace_back` returns, because growing the list may move its elements
        // and leave older pointers dangling.
        item = &items.emplace_back(PassDataItem{.Level = level});
    }
    (isPremium ? item->isReceivedForPremium : item->isReceivedForFree) = true;
    UIManager::Instance()->uiMainView->OpenPopupResult(column.itemIcon->GetSprite(), reward.Amount);
    // The mark is already set here, so whatever the widget reads from the record includes this
    // claim.
    if (const Ref<UIViewPass> widget = CurrentScene().FindFirst<UIViewPass>()) widget->RefreshAlertIcon();
    hub.SavePassData();
}

// Points into the list itself, so that the caller can change the record; do not keep it once a
// record has been added.
PassDataItem* ListItemPass::FindRecordItem() const {
    std::optional<std::vector<PassDataItem>>& items = GameManager::Instance()->PassData().DataItemList;
    if (!items) return nullptr;
    const auto found = std::ranges::find(*items, level, &PassDataItem::Level);
    return found == items->end() ? nullptr : &*found;
}

void UIPopupPass::Describe(Fields& fields) {
    fields("passItemList", passItemList)("listItemTemplate", listItemTemplate)("listParent", listParent);
    fields("scrollView", scrollView)("levelPassSlider", levelPassSlider)("levelPassText", levelPassText);
    fields.Method("OnClickCheat", this, &UIPopupPass::OnClickCheat);
    UIPopupBase::Describe(fields);
}

void UIPopupPass::Open() {
    // The rows must exist before `Refresh` fills them, and `ScrollToCurrent` chooses by what
    // `Refresh` has put into them.
    Init();
    UIPopupBase::Open();
    Refresh();
    ScrollToCurrent();
}

void UIPopupPass::Init() {
    const std::size_t levels = GameManager::Instance()->PassRewardItemList.size();
    // Adds only what is missing. With 3 rows and 10 levels it makes 7, named Level4 to Level10, as
    // the new row already counts in the size; the next opening adds none.
    while (passItemList.size() < levels) {
        const Ref<ListItemPass> row = passItemList.emplace_back(listItemTemplate.Instantiate(listParent));
        row->Object().Name = fmt::format("Level{}", passItemList.size());
    }
}

void UIPopupPass::Refresh() {
    const GameManager& hub = *GameManager::Instance();
    // Row 0 stands for level 1. There must not be more rows than rewards, or `at` throws.
    for (std::size_t i = 0; i < passItemList.size(); ++i)
        passItemList[i]->UpdateItem(hub.PassRewardItemList.at(i), static_cast<int>(i) + 1);
    levelPassText->SetText(std::to_string(hub.PassLevel()));
    levelPassSlider->SetValue(hub.CurrentPassProgress());
}

void UIPopupPass::OnClickCheat() const {
    // A development button that is wired in the scene but grants nothing, not even in a development build.
    static_cast<void>(Tallowick::BuildTools::BuildSetting::IS_DEV());
}

void UIPopupPass::ScrollToCurrent() const {
    if (!scrollView || passItemList.empty()) return;
    const int passLevel = GameManager::Instance()->PassLevel();
    const auto claimable = std::ranges::find_if(passItemList, &ListItemPass::IsClaimable);
    // The first claimable row wins. Without one, the pass level serves as an index from zero and
    // so means the next level: at pass level 3 it is row 3, which shows level 4. Past the end it
    // is the last row.
    const std::size_t row = claimable != passItemList.end() ? static_cast<std::size_t>(claimable - passItemList.begin())
                                                            : std::min<std::size_t>(passLevel, passItemList.size() - 1);

    // In the list's own units, since the panel may be scaled to nothing as it opens. The rows are of one height.
    const float travel = scrollView->Content->Size().y - scrollView->Viewport().Size().y;
    // The whole list fits in the view, so there is nothing to scroll, and the division below would
    // have no valid divisor.
    if (travel <= 0) return;
    const float rowHeight = UI::RectTransform::Of(passItemList[row]->Object()).Size().y;
    // The row before it stays partly in sight, to show that the list goes on.
    const float offset = std::clamp((static_cast<float>(row) - 0.6f) * rowHeight, 0.0f, travel);
    // The position counts from 1 at the top to 0 at the bottom. With ten rows of 200 in a view of
    // 800 the travel is 1200: row 5 gives an offset of 880 and a position of about 0.27. Row 0
    // would give -120 and is held at the top; row 9 would give 1680 and is held at the bottom.
    scrollView->SetNormalizedPosition({0, 1 - offset / travel});
}

}  // namespace Tarnmoor
