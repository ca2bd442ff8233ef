/*
 * Registers the two upgrade popups as components; their behaviour comes from the header's
 * template.
 */
#include "game/screens/upgrades/ui_popup_upgrade.h"

namespace Tarnmoor {
namespace {

const RegisterComponent<UIPopupUpgrade> kUIPopupUpgrade;
const RegisterComponent<UIPopupUpgradeEmployee> kUIPopupUpgradeEmployee;

}  // namespace
}  // namespace Tarnmoor
