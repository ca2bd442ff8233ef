#pragma once

#include "game/core/kinds.h"
#include "game/screens/hud/hud_base.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace Tarnmoor {

/// The ring over a station that somebody is working.
class HUDCircleProgressBar : public HUDBase {
public:
    void Describe(Fields& fields) override { HUDBase::Describe(fields("gauge", gauge)); }

    /// From 0 to 1.
    void SetValue(float value) const { gauge->SetValue(value); }

private:
    Ref<UI::Slider> gauge;
};

/// The bubble that shows which food is wanted, in its current tier.
class HUDOrderInfo : public HUDBase {
public:
    Ref<UI::Image> FoodIcon;

    void Describe(Fields& fields) override { HUDBase::Describe(fields("FoodIcon", FoodIcon)); }
    void OnCreate() override;

    void ShowInfo(Ref<Transform> newTarget, StackType food);
    /// Hides it and gives it back.
    void HideInfo();
    void RefreshFoodIcon() const;

private:
    StackType foodType = StackType::NONE;
};

/// A bubble with a mood, a picture or a number. Hiding it gives it back.
class HUDEmojiBubble : public HUDBase {
public:
    void Describe(Fields& fields) override;

    void Show() override;
    void Hide() override;
    void SetIcon(int index) const;
    void SetImage(const Asset<Sprite>& image) const;
    void SetNumber(int number) const;

private:
    enum class Content { Icon, Sleep, Number };
    static constexpr int kSleepIndex = 3;

    void ShowOnly(Content content) const;

    Ref<UI::Image> iconImage;
    std::vector<Asset<Sprite>> iconList;
    Ref<SceneObject> sleepEmoji;
    Ref<UI::Text> numberText;
};

/// The sign over a money pile that can take no more.
class HUDMax : public HUDBase {};

/// A button that floats over something that can be upgraded.
class HUDUpgrade : public HUDBase {
public:
    void Describe(Fields& fields) override;

    /// The button does nothing once `owner` is gone.
    void SetCallback(Ref<const Referable> owner, std::function<void()> action);
    void OnClickOpen() const { callback.Raise(); }

private:
    Event<> callback;
};

/// Sets `image` to the icon of the food's current tier; a food that the catalogue lacks leaves it as it is.
void ShowFoodIcon(UI::Image& image, StackType food);

}  // namespace Tarnmoor
