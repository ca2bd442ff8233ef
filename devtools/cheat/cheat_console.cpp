/*
 * Keeps the registry of cheats by group and feeds it to the on-screen view. Init has to come
 * first, because it creates the groups that Register looks up. Groups hold only ids, while the
 * items themselves sit in a map by id. Using a cheat runs its callback and stores the text it was
 * used with in the metadata, from which the list is filled when it is shown again. The selected
 * group is remembered there too, as an index into the order of the groups.
 */
#include "devtools/cheat/cheat_console.h"

#include "devtools/cheat/cheat_view.h"
#include "foundation/asset_helpers.h"

namespace Tallowick::Util::Cheat {

void CheatConsole::Init(std::span<const std::string_view> groupNames) {
    if (_isInit) {
        Log::Error("CheatManager 싱글턴은 이미 Initialize 되었습니다.");
        return;
    }
    // Loaded before the view is set up, since the view is given the last selected group from it.
    _metaData = CheatMetaData::CreateMetaData();

    // Naming a key is enough to create an empty group. A name given twice still makes one group.
    _cheatGroups[std::string(APP_INFO_NAME)];
    for (const std::string_view name : groupNames) _cheatGroups[std::string(name)];

    const Ref<SceneObject> root = CurrentScene().Create("[CheatManager]");
    root->KeepAcrossScenes();
    _cheatView = ObjectUtil::LoadAndInstantiate<CheatView>("CheatView", root);
    // The console works without its view: cheats can still be registered, and the methods that
    // show things return early.
    if (_cheatView) {
        _cheatView->Init(
            GroupNames(), [this](int index) { return OnClickGroupButton(index); }, _metaData.LastSelectGroupIndex());
    }

    // The text function is called on each use, so a label shows the current value, not the one at
    // registration. It takes a plain function pointer, so only lambdas without captures fit.
    const auto label = [this](std::string name, std::string description, std::string (*text)()) {
        Register(
            APP_INFO_NAME, std::move(name), std::move(description),
            [text](const std::string&) -> std::optional<std::string> { return text(); }, E_CheatType::Label);
    };
    label("Product Id", "게임 이름입니다.", [] { return CurrentDevice().ProductName; });
    label("BuildVersion", "게임 빌드 버전 정보입니다.", [] { return CurrentDevice().AppVersion; });
    _isInit = true;
}

// Returns the new item's id, or -1 when the group is unknown, the name is taken in that group or
// the kind is not handled. The same name may appear in two different groups.
int CheatConsole::Register(std::string_view groupName, std::string name, std::string description, RawCallback callback,
                           E_CheatType cheatType) {
    std::vector<int>* group = _cheatGroups.Find(groupName);
    if (!group) {
        Log::Error("해당 그룹이 초기화되지 않았습니다.groupType({})Name({})", groupName, name);
        return -1;
    }
    // at throws for an id that has no item, so an id must leave its group whenever its item is
    // erased, as UnRegister does.
    if (std::ranges::any_of(*group, [&](int id) { return _cheatItems.at(id)->Name() == name; })) {
        Log::Error("해당 그룹에 동일한 이름의 치트가 존재합니다.groupType({})Name({})", groupName, name);
        return -1;
    }

    // Every use stores the text it was used with, whatever the item's kind; a callback that throws stores nothing.
    StatusCallback wrapper = [this, group = std::string(groupName), name,
                              callback = std::move(callback)](const std::string& status) {
        // An empty callback is allowed: the text is still stored and an empty string is shown.
        std::optional<std::string> shown = callback ? callback(status) : std::nullopt;
        SaveStatus(group, name, status);
        return shown.value_or(std::string());
    };

    std::unique_ptr<ICheatItem> item;
    switch (cheatType) {
        case E_CheatType::CheckBox: item = std::make_unique<CheatItem<bool>>(); break;
        case E_CheatType::Slider: item = std::make_unique<CheatItem<double>>(); break;
        case E_CheatType::Button:
        case E_CheatType::InputField:
        case E_CheatType::Label: item = std::make_unique<CheatItem<std::string>>(); break;
    }
    if (!item) {
        Log::Error("등록되지 않는 치트 타입입니다.");
        return -1;
    }
    // The id is taken only after the checks have passed, so a refused cheat uses up no number.
    const int id = _cheatAutoIndex++;
    // The wrapper already holds its own copy of the name, so the name can be moved into the item
    // here.
    item->Init(id, std::move(name), std::move(description), cheatType, std::move(wrapper), {});
    _cheatItems.emplace(id, std::move(item));
    group->push_back(id);
    return id;
}

void CheatConsole::UnRegister(int id) {
    _cheatItems.erase(id);
    // The caller gives no group, so every one is searched; an unknown id changes nothing.
    for (auto& [name, ids] : _cheatGroups) std::erase(ids, id);
}

void CheatConsole::UnRegisterAll() {
    for (auto& [name, ids] : _cheatGroups) ids.clear();
    _cheatGroups.clear();
}

void CheatConsole::Show() {
    if (_cheatGroups.empty() || !_cheatView) return;
    _cheatView->Show();
    ShowGroupCheatItemList(SelectedGroupName());
}

void CheatConsole::Hide() {
    if (_cheatView) _cheatView->Hide();
}

int CheatConsole::OnClickGroupButton(int index) {
    _metaData.SetLastSelectGroupIndex(index);
    ShowGroupCheatItemList(SelectedGroupName());
    // Returns the index as the metadata now holds it, not the argument.
    return _metaData.LastSelectGroupIndex();
}

void CheatConsole::ShowGroupCheatItemList(std::string_view groupName) {
    if (!_cheatView) return;
    // The old rows go before the lookup, so an unknown group leaves an empty list and not the rows
    // of the previous one.
    _cheatView->RemoveCheatItemViews();
    const std::vector<int>* group = _cheatGroups.Find(groupName);
    if (!group) return;
    for (const int id : *group) {
        if (const ICheatItem* item = FindItem(id))
            _cheatView->CreateCheatItemView(*item, GetStatus(groupName, item->Name()), item->CheatType());
    }
}

std::string CheatConsole::GetStatus(std::string_view groupName, std::string_view cheatName) {
    return _metaData.GetStatus(groupName, cheatName);
}

void CheatConsole::SaveStatus(std::string_view groupName, std::string_view cheatName, std::string status) {
    _metaData.SetStatus(groupName, cheatName, std::move(status));
}

std::vector<std::string> CheatConsole::GroupNames() const {
    std::vector<std::string> names;
    // The position in this list is the index that the view reports back, so it must follow the
    // same order that SelectedGroupName walks.
    for (const auto& [name, ids] : _cheatGroups) names.push_back(name);
    return names;
}

// The span points into the group's own vector, so it must not be kept across a Register or
// UnRegister.
std::span<const int> CheatConsole::GroupItems(std::string_view groupName) const {
    const std::vector<int>* group = _cheatGroups.Find(groupName);
    return group ? std::span<const int>(*group) : std::span<const int>();
}

// The map keeps ownership; the pointer is valid until the item is unregistered.
const ICheatItem* CheatConsole::FindItem(int id) const {
    const auto found = _cheatItems.find(id);
    return found != _cheatItems.end() ? found->second.get() : nullptr;
}

std::string CheatConsole::SelectedGroupName() const {
    if (_cheatGroups.empty()) return {};
    const int last = static_cast<int>(_cheatGroups.size()) - 1;
    // The stored index may come from a run with other groups, so it is clamped: with three groups,
    // 7 selects the last and -1 the first. The check for no groups above keeps the upper bound
    // from falling below 0.
    return std::next(_cheatGroups.begin(), std::clamp(_metaData.LastSelectGroupIndex(), 0, last))->first;
}

}  // namespace Tallowick::Util::Cheat
