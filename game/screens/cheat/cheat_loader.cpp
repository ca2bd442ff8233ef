/*
 * Registers the game's test buttons in the cheat console and takes them out again. Init creates
 * the groups and lets each one register its items; Release undoes this through the ids that the
 * groups kept. The buttons show an ad at once and log how it ended.
 */
#include "game/screens/cheat/cheat_loader.h"

#include "ads/ads_helper.h"
#include "app/build_setting.h"
#include "devtools/cheat/cheat_console.h"
#include "game/screens/common/tallowick_core_wrapper.h"

namespace Tarnmoor::Cheat {
namespace {

using Tallowick::BuildTools::BuildSetting;
using Console = Tallowick::Util::Cheat::CheatManager<ECheatGroup>;
namespace Ads = Tallowick::Orvane::Ads;

}  // namespace

void CheatLoader::Init() {
    CheatLoader& loader = Engine::Local<CheatLoader>();
    // The flag keeps a second call from adding the same buttons twice. Release leaves it set.
    if (!BuildSetting::IS_DEV() || loader._isInit) return;
    loader.cheatGroups.push_back(std::make_unique<CheatGroup_Test>());
    for (const std::unique_ptr<ICheatGroup>& group : loader.cheatGroups) group->Register();
    loader._isInit = true;
}

void CheatLoader::Release() {
    CheatLoader& loader = Engine::Local<CheatLoader>();
    if (!BuildSetting::IS_DEV() || !loader._isInit) return;
    // The groups hold the console ids, so they must unregister before the list destroys them. A
    // second Release finds the list empty and does nothing.
    for (const std::unique_ptr<ICheatGroup>& group : loader.cheatGroups) group->UnRegister();
    loader.cheatGroups.clear();
}

const Tallowick::LogClassPrinter& CheatGroup_Test::LogPrinter() {
    // Built at the first log and then shared by the callbacks, which are static and have no group
    // object to keep it in.
    static const Tallowick::LogClassPrinter printer("CheatGroup_Test", "ff6347");
    return printer;
}

void CheatGroup_Test::Register() {
    Console& console = Console::Instance();
    // The click handlers are static, so the console holds no pointer to this group through them.
    cheatItemIds.push_back(console.RegisterButton(ECheatGroup::Test, "Show IS", "Show Interstitial", &OnClickForceIS));
    cheatItemIds.push_back(
        console.RegisterButton(ECheatGroup::Test, "Show RV", "Show Rewarded Video", &OnClickForceRV));
}

void CheatGroup_Test::UnRegister() {
    for (const int id : cheatItemIds) Console::Instance().UnRegister(id);
}

void CheatGroup_Test::OnClickForceIS() {
    // The callback takes no result, so the log can only say that the interstitial is done, whereas
    // the rewarded video below reports success or failure.
    Ads::AdsHelper::Interstitial::Show(Ads::EInterstitialPlacement::Unknown,
                                       [] { LogPrinter().Log("OnClickForceIS", "Interstitial Done"); });
}

void CheatGroup_Test::OnClickForceRV() {
    // Through the screens' own guard: the ads answer one video at a time, and this one would take a waiting reward.
    TallowickCoreWrapper::ForceRewardVideo(Ads::ERewardedPlacement::Unknown, [](bool success) {
        LogPrinter().Log("OnClickForceRV", success ? "Rewarded Video Success" : "Rewarded Video Failed");
    });
}

}  // namespace Tarnmoor::Cheat
