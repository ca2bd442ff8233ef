#pragma once

#include "game/screens/popups/ui_popup_base.h"
#include "game/screens/social/sns_follow.h"
#include "platform/render/sprite.h"
#include "platform/ui/image.h"

namespace Tarnmoor {

/// A row for one social network: follow it for a reward, or visit it once followed.
class ListItemSNS : public Component {
public:
    void Describe(Fields& fields) override;

    void UpdateItem() const;
    /// Also lets the main view take its social button away once every network is followed.
    void OnClickFollow() const;
    void OnClickEnter() const { SNSFollow::Enter(type); }

private:
    SNSFollow::ESNSType type = SNSFollow::ESNSType::Instagram;
    Ref<UI::Button> followButton;
    Ref<UI::Button> enterButton;
    Ref<UI::Text> amountText;  ///< The reward, on the follow button.
};

/// The list of the social networks.
class UIPopupSNS : public UIPopupBase {
public:
    void Describe(Fields& fields) override { UIPopupBase::Describe(fields("listItemSNS", listItemSNS)); }

    void Open() override;
    void Refresh() const;

private:
    std::vector<Ref<ListItemSNS>> listItemSNS;
};

/// One social network, large.
class UIPopupSNSDetail : public UIPopupBase {
public:
    void Describe(Fields& fields) override;

    using UIPopupBase::Open;
    void Open(SNSFollow::ESNSType networkType);
    void Refresh() const;
    /// Unlike a row, this leaves the main view's social button until its next refresh.
    void OnClickFollow() const;
    void OnClickEnter() const { SNSFollow::Enter(type); }

private:
    std::vector<Asset<Sprite>> backgroundImageList;  ///< By network.
    std::vector<Asset<Sprite>> snsIconList;          ///< By network.
    Ref<UI::Image> backgroundImage;
    Ref<UI::Image> snsIcon;
    Ref<UI::Button> followButton;
    Ref<UI::Button> enterButton;
    Ref<UI::Text> amountText;
    SNSFollow::ESNSType type = SNSFollow::ESNSType::Instagram;
};

}  // namespace Tarnmoor
