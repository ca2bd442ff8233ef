#pragma once

#include "game/core/common.h"

namespace Platform {
class Camera;
}
namespace Platform::UI {
class Text;
}

namespace Hollowpine::Kitchenline {

using namespace Platform;

/// A bubble over a customer with what it ordered, or that it found no seat.
class OrderInfo : public Component {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnLateUpdate() override;

    /// An amount of 0 or less says "NO SEAT!" without the icon.
    void ShowInfo(Ref<Transform> target, int amount);
    void HideInfo();

private:
    Ref<SceneObject> iconImage;
    Ref<UI::Text> amountText;
    Vec3 displayOffset{0, 2.5f, 0};  ///< Metres above whom it follows.
    Ref<Transform> displayer;
    Ref<Camera> mainCamera;
};

}  // namespace Hollowpine::Kitchenline
