/*
 * Shows the social networks either as a list of rows or as one large popup, both leaning on
 * SNSFollow for the paid mark and the choice of button. A click on follow goes through
 * SNSFollow::Follow and then redraws from the stored mark, so no followed state is kept in these
 * classes. The list redraws its rows each time it opens, which picks up a follow made in the
 * detail popup meanwhile.
 */
#include "game/screens/social/ui_popup_sns.h"

#include "game/core/managers/ui_manager.h"
#include "game/screens/main/ui_view_main.h"

namespace Tarnmoor {
namespace {

const RegisterComponent<ListItemSNS> kListItemSNS;
const RegisterComponent<UIPopupSNS> kUIPopupSNS;
const RegisterComponent<UIPopupSNSDetail> kUIPopupSNSDetail;

}  // namespace

void ListItemSNS::Describe(Fields& fields) {
    fields("type", type)("followButton", followButton)("enterButton", enterButton)("amountText", amountText);
    fields.Method("OnClickFollow", this, &ListItemSNS::OnClickFollow);
    fields.Method("OnClickEnter", this, &ListItemSNS::OnClickEnter);
}

void ListItemSNS::UpdateItem() const {
    SNSFollow::ShowButtons(type, *followButton, *enterButton, *amountText);
}

void ListItemSNS::OnClickFollow() const {
    SNSFollow::Follow(type);
    UpdateItem();
    UIManager::Instance()->uiMainView->RefreshSnsButton();
}

void UIPopupSNS::Open() {
    UIPopupBase::Open();
    Refresh();
}

void UIPopupSNS::Refresh() const {
    for (const Ref<ListItemSNS>& item : listItemSNS) item->UpdateItem();
}

void UIPopupSNSDetail::Describe(Fields& fields) {
    UIPopupBase::Describe(fields);
    fields("backgroundImageList", backgroundImageList)("snsIconList", snsIconList);
    fields("backgroundImage", backgroundImage)("snsIcon", snsIcon);
    fields("followButton", followButton)("enterButton", enterButton)("amountText", amountText)("type", type);
    fields.Method("OnClickFollow", this, &UIPopupSNSDetail::OnClickFollow);
    fields.Method("OnClickEnter", this, &UIPopupSNSDetail::OnClickEnter);
}

void UIPopupSNSDetail::Open(SNSFollow::ESNSType networkType) {
    // The type has to be set first, since Refresh picks the sprites and the buttons by it.
    // Refreshing ahead of the base Open keeps the previous network from showing.
    type = networkType;
    Refresh();
    UIPopupBase::Open();
}

void UIPopupSNSDetail::Refresh() const {
    // The enum value is the index into both lists, so their order must match the enum's. A value
    // past the end of a list leaves the sprite that was there: with two icons, value 2 changes no
    // icon.
    const auto index = static_cast<std::size_t>(type);
    if (index < backgroundImageList.size()) backgroundImage->SetSprite(backgroundImageList[index]);
    if (index < snsIconList.size()) snsIcon->SetSprite(snsIconList[index]);
    SNSFollow::ShowButtons(type, *followButton, *enterButton, *amountText);
}

void UIPopupSNSDetail::OnClickFollow() const {
    SNSFollow::Follow(type);
    Refresh();
}

}  // namespace Tarnmoor
