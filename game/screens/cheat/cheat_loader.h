#pragma once

#include "foundation/log_printers.h"
#include "game/core/common.h"

namespace Tarnmoor::Cheat {

/// The game's tabs of the cheat console, after the app's own.
enum class ECheatGroup { Test };

/// Cheats that come and go together.
class ICheatGroup {
public:
    virtual ~ICheatGroup() = default;
    virtual void Register() = 0;
    virtual void UnRegister() = 0;
};

/// Puts the game's cheat groups into the console, in development builds.
class CheatLoader {
public:
    /// Once: later calls, even after `Release`, do nothing.
    static void Init();
    static void Release();

private:
    bool _isInit = false;
    std::vector<std::unique_ptr<ICheatGroup>> cheatGroups;
};

/// Forces the two kinds of full-screen ad, whatever the pacing says.
class CheatGroup_Test final : public ICheatGroup {
public:
    void Register() override;
    /// The ids stay listed; unregistering them again does nothing.
    void UnRegister() override;

private:
    static void OnClickForceIS();
    static void OnClickForceRV();
    static const Tallowick::LogClassPrinter& LogPrinter();

    std::vector<int> cheatItemIds;  ///< What the console gave back, -1 for a refusal.
};

}  // namespace Tarnmoor::Cheat
