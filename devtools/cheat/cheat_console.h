#pragma once

#include "devtools/cheat/cheat_item.h"
#include "devtools/cheat/cheat_meta_data.h"
#include "foundation/collection_extensions.h"

namespace Tallowick::Util::Cheat {

class CheatView;

/// The cheat console of a development build: items registered into groups, a tab per group and a row per item of
/// the selected tab. Each use of an item stores the text it was used with, so rows show their last value in later
/// runs. `CheatManager<T_Group>` names the groups after a game's enumeration; this is all that does not need it.
class CheatConsole {
public:
    static constexpr std::string_view APP_INFO_NAME = "AppInfo";

    CheatConsole() = default;
    CheatConsole(const CheatConsole&) = delete;
    CheatConsole& operator=(const CheatConsole&) = delete;
    virtual ~CheatConsole() = default;

    /// The new item's id, or -1 after an error line: for a group that does not exist, or a name taken in it.
    int Register(std::string_view groupName, std::string name, std::string description, RawCallback callback,
                 E_CheatType cheatType);
    /// Ids that are not registered are ignored. Ids are never given out again.
    void UnRegister(int id);
    /// Removes every item and every group, "AppInfo" too: afterwards the console neither shows nor registers.
    void UnRegisterAll();
    void Show();
    void Hide();

    /// What a tab does: selects it, lists its rows, and returns the index now selected.
    int OnClickGroupButton(int index);
    void ShowGroupCheatItemList(std::string_view groupName);
    std::string GetStatus(std::string_view groupName, std::string_view cheatName);
    void SaveStatus(std::string_view groupName, std::string_view cheatName, std::string status);

    /// In tab order.
    std::vector<std::string> GroupNames() const;
    /// The ids of a group's items in the order they were registered.
    std::span<const int> GroupItems(std::string_view groupName) const;
    const ICheatItem* FindItem(int id) const;
    Ref<CheatView> View() const { return _cheatView; }

protected:
    /// Makes the groups ("AppInfo" first, then `groupNames`), the hidden panel, and the two labels of "AppInfo".
    void Init(std::span<const std::string_view> groupNames);

private:
    /// The tab shown: the stored one, clamped into the tabs there are.
    std::string SelectedGroupName() const;

    bool _isInit = false;
    CheatMetaData _metaData;
    Ref<CheatView> _cheatView;
    std::map<int, std::unique_ptr<ICheatItem>> _cheatItems;  ///< By id.
    OrderedMap<std::string, std::vector<int>> _cheatGroups;  ///< In tab order.
    int _cheatAutoIndex = 1;                                 ///< The id of the next item.
};

/// The console whose groups are the values of the enumeration `T_Group`, each a tab under the value's name.
///
///     CheatManager<ECheatGroup>::Instance().RegisterButton(ECheatGroup::Money, "Add 1000", "", [] { ... });
template <class T_Group>
class CheatManager final : public CheatConsole {
public:
    /// Made and set up on first use; it lasts as long as the engine.
    static CheatManager& Instance() {
        CheatManager& console = Engine::Local<CheatManager>();
        if (!console._created) {
            console._created = true;
            console.Init();
        }
        return console;
    }

    /// Runs once; a second call only says so.
    void Init() {
        std::vector<std::string_view> names;
        for (const auto& [value, name] : kEnumMembers<T_Group>) names.push_back(name);
        CheatConsole::Init(names);
    }

    int RegisterButton(T_Group group, std::string name, std::string description, std::function<void()> action) {
        return Typed(group, std::move(name), std::move(description), E_CheatType::Button,
                     [action = std::move(action)](const std::string&) -> std::optional<std::string> {
                         if (action) action();
                         return std::string();
                     });
    }
    int RegisterCheckBox(T_Group group, std::string name, std::string description, std::function<void(bool)> action);
    int RegisterInputField(T_Group group, std::string name, std::string description,
                           std::function<void(std::string)> action) {
        return Typed(group, std::move(name), std::move(description), E_CheatType::InputField,
                     [action = std::move(action)](const std::string& status) -> std::optional<std::string> {
                         if (action) action(status);
                         return std::string();
                     });
    }
    int RegisterSlider(T_Group group, std::string name, std::string description, std::function<void(double)> action);
    int RegisterLabel(T_Group group, std::string name, std::string description, std::function<std::string()> function) {
        return Typed(group, std::move(name), std::move(description), E_CheatType::Label,
                     [function = std::move(function)](const std::string&) -> std::optional<std::string> {
                         return function ? function() : std::string();
                     });
    }

    // The same with a callback that takes the status text itself, and whose answer is shown.
    int RegisterButton(T_Group group, std::string name, std::string description, RawCallback callback) {
        return Typed(group, std::move(name), std::move(description), E_CheatType::Button, std::move(callback));
    }
    int RegisterCheckBox(T_Group group, std::string name, std::string description, RawCallback callback) {
        return Typed(group, std::move(name), std::move(description), E_CheatType::CheckBox, std::move(callback));
    }
    int RegisterInputField(T_Group group, std::string name, std::string description, RawCallback callback) {
        return Typed(group, std::move(name), std::move(description), E_CheatType::InputField, std::move(callback));
    }
    int RegisterSlider(T_Group group, std::string name, std::string description, RawCallback callback) {
        return Typed(group, std::move(name), std::move(description), E_CheatType::Slider, std::move(callback));
    }

private:
    /// A value without a name is named by its number, which no tab has.
    static std::string GroupName(T_Group group) {
        const std::string_view name = EnumName(group);
        return name.empty() ? fmt::to_string(static_cast<std::underlying_type_t<T_Group>>(group)) : std::string(name);
    }
    int Typed(T_Group group, std::string name, std::string description, E_CheatType cheatType, RawCallback callback) {
        return Register(GroupName(group), std::move(name), std::move(description), std::move(callback), cheatType);
    }

    bool _created = false;
};

template <class T_Group>
int CheatManager<T_Group>::RegisterCheckBox(T_Group group, std::string name, std::string description,
                                            std::function<void(bool)> action) {
    return Typed(group, std::move(name), std::move(description), E_CheatType::CheckBox,
                 [action = std::move(action)](const std::string& status) -> std::optional<std::string> {
                     if (const std::optional<bool> value = CollectionExtensions::TryParse<bool>(status)) {
                         if (action) action(*value);
                     } else {
                         Log::Error("bool으로 형변환에 실패했습니다.");
                     }
                     return std::string();
                 });
}

template <class T_Group>
int CheatManager<T_Group>::RegisterSlider(T_Group group, std::string name, std::string description,
                                          std::function<void(double)> action) {
    return Typed(group, std::move(name), std::move(description), E_CheatType::Slider,
                 [action = std::move(action)](const std::string& status) -> std::optional<std::string> {
                     if (const std::optional<double> value = CollectionExtensions::TryParse<double>(status)) {
                         if (action) action(*value);
                     } else {
                         Log::Error("float으로 형변환에 실패했습니다.");
                     }
                     return std::string();
                 });
}

}  // namespace Tallowick::Util::Cheat
