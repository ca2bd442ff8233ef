#pragma once

#include "game/core/common.h"
#include "platform/animation/tween.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/sprite.h"
#include "platform/ui/text.h"

namespace Tarnmoor {

/// What a pick-up shows: a model that bobs and spins over its spot, with a label under it.
class FloatingItem : public Component {
public:
    void Describe(Fields& fields) override;
    /// Reads the money bounds and dresses the money model and the money offer's icon in the map's money, once.
    void OnCreate() override;
    void OnUpdate() override;

    /// The money that a money pick-up pays: the dearest unlock so far, within the bounds; the upper bound wins when
    /// they cross.
    static int MoneyAmount(int highestPrice, int minMoneyReward, int maxMoneyReward) {
        return std::min(maxMoneyReward, std::max(minMoneyReward, highestPrice));
    }
    /// The bounds of a money pick-up as the server sets them: 0 for one that is missing or no number.
    static std::pair<int, int> RemoteMoneyBounds();
    /// Whether the offer has been made since the player last stepped on; it is made again only after a step off.
    bool HasOffered() const { return playerEntered; }

protected:
    /// Shows model `model` bobbing, turned back to its rest.
    void Present(int model);
    /// Hides it until the next spawn.
    void Remove();
    void ReadMoneyBounds();
    /// Shows `text` as its label.
    void SetLabel(const std::string& text) const;
    /// Shows or hides the label with its pill.
    void SetLabelShown(bool shown) const;
    /// Keeps the label on the money that it would pay now, from the first frame after a spawn; the price of the next
    /// unlock changes it.
    void ShowMoney(int amount);
    /// What it would pay now; nothing keeps it up to date unless `ShowMoney` is called.
    virtual int CalculateMoneyReward() const = 0;

    Ref<Transform> tweeningTransform;          ///< The model that floats.
    std::vector<Ref<SceneObject>> objectList;  ///< One model for each kind, by `ItemType`.
    std::vector<Asset<Sprite>> iconList;       ///< One icon for each kind, by `ItemType`, for the offer.
    Ref<UI::Text> infoText;
    Ref<MeshRenderer> moneyMeshRenderer;  ///< Takes the map's money as its material.
    int currentMoney = 0;                 ///< As the label shows it.
    int minMoneyReward = 0, maxMoneyReward = 0;
    bool playerEntered = false;  ///< The offer has been opened since the player last stepped on.
    bool showsMoney = false;     ///< The label follows the money.
    Vec3 restPosition;           ///< Of the floating model, about which it bobs.

private:
    static constexpr float kSpinSpeed = -72;  ///< Degrees a second.
    static constexpr float kBobHeight = 0.3f, kBobTime = 1;

    Tween bobbing;
};

}  // namespace Tarnmoor
