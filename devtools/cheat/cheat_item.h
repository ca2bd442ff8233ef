#pragma once

#include "foundation/common.h"

namespace Tallowick::Util::Cheat {

/// What a console row lets the developer do.
enum class E_CheatType { Button, CheckBox, InputField, Slider, Label };

/// What an item does with the text it is used with (its status), and what the row shows in return.
using StatusCallback = std::function<std::string(const std::string& status)>;
/// A caller's callback that takes the status itself; its answer, when there is one, is shown.
using RawCallback = std::function<std::optional<std::string>(const std::string& status)>;

/// One item of the cheat console.
class ICheatItem {
public:
    virtual ~ICheatItem() = default;

    virtual int Id() const = 0;
    virtual const std::string& Name() const = 0;
    virtual const std::string& Description() const = 0;
    /// Stores the status as it runs; empty for an item without a callback.
    virtual const StatusCallback& OnExecute() const = 0;
    virtual E_CheatType CheatType() const = 0;
    /// `param` is accepted for the items that will need it; none does yet.
    virtual void Init(int id, std::string name, std::string description, E_CheatType cheatType,
                      StatusCallback onExecute, std::vector<std::string> param) = 0;
};

/// An item whose value is a `T`: text for buttons, inputs and labels, a flag for check boxes, a number for sliders.
template <class T>
class CheatItem final : public ICheatItem {
public:
    int Id() const override { return _id; }
    const std::string& Name() const override { return _name; }
    const std::string& Description() const override { return _description; }
    const StatusCallback& OnExecute() const override { return _onExecute; }
    E_CheatType CheatType() const override { return _cheatType; }

    void Init(int id, std::string name, std::string description, E_CheatType cheatType, StatusCallback onExecute,
              std::vector<std::string> /*param*/) override {
        _id = id;
        _name = std::move(name);
        _description = std::move(description);
        _cheatType = cheatType;
        _onExecute = std::move(onExecute);
    }

private:
    int _id = -1;
    std::string _name, _description;
    StatusCallback _onExecute;
    E_CheatType _cheatType = E_CheatType::Button;
};

}  // namespace Tallowick::Util::Cheat
