/*
 * Loads a controller from JSON and turns the names in it into indices, so that playing it needs no
 * text lookups for blends and transitions. States are resolved first, then transitions, which are
 * also listed under each state they can leave. An unknown name or malformed condition throws
 * during loading, whereas the public lookups return -1.
 */
#include "platform/animation/animator_controller.h"

#include <limits>

namespace Platform {
namespace {

using Controller = AnimatorController;

template <class Item>
int IndexByName(const std::vector<Item>& items, std::string_view name) {
    const auto found = std::ranges::find(items, name, &Item::Name);
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

template <class Item>
int Require(const std::vector<Item>& items, std::string_view name) {
    const int index = IndexByName(items, name);
    if (index < 0) throw DataError("there is no {} \"{}\"", TypeName<Item>(), name);
    return index;
}

void Resolve(const Controller& controller, Controller::Motion& motion) {
    // Checked at every level of a blend, so that each motion moves forward.
    if (motion.Speed <= 0) throw DataError("a speed must be above 0");
    if (motion.Blend.empty()) return;
    motion.ParameterIndex = Require(controller.Parameters, motion.By);
    // The animator finds the neighbours of a value by binary search, which needs this order.
    // Members with equal `At` stay as written.
    std::ranges::stable_sort(motion.Blend, {}, &Controller::Motion::At);
    for (Controller::Motion& member : motion.Blend) Resolve(controller, member);
}

Controller::Condition ParseCondition(const Controller& controller, std::string_view text) {
    constexpr float kFar = std::numeric_limits<float>::infinity();
    // Flags are stored as 0 or 1, so 0.5 divides them: "!IsSitting" holds below it, and a bare
    // name above it.
    if (text.starts_with('!')) return {Require(controller.Parameters, text.substr(1)), -kFar, 0.5f};
    const std::string_view name = text.substr(0, text.find(' ')), rest = text.substr(name.size());
    const int parameter = Require(controller.Parameters, name);
    if (rest.empty()) return {parameter, 0.5f, kFar};
    if (!rest.starts_with(" > ") && !rest.starts_with(" < ")) throw DataError("\"{}\" is no condition", text);
    // For "MoveSpeed > 0.1", `rest` is " > 0.1", so the number starts at its fourth character and
    // the sign is its second.
    const auto limit = FromJson<float>(Json::Parse(rest.substr(3)));
    return rest[1] == '>' ? Controller::Condition{parameter, limit, kFar}
                          : Controller::Condition{parameter, -kFar, limit};
}

void Resolve(Controller& controller, int index) {
    Controller::Transition& transition = controller.Transitions[index];
    transition.ToIndex = Require(controller.States, transition.To);
    for (const std::string& text : transition.When) transition.Conditions.push_back(ParseCondition(controller, text));
    for (const std::string& from : transition.From)
        controller.TransitionsFrom[Require(controller.States, from)].push_back(index);
    // Runs only when `From` is empty. The target is left out, as the state would otherwise restart
    // itself whenever the conditions held; naming it in `From` still allows that.
    for (int state = 0; transition.From.empty() && state < std::ssize(controller.States); ++state) {
        if (state != transition.ToIndex) controller.TransitionsFrom[state].push_back(index);
    }
}

}  // namespace

Asset<Controller> Controller::Load(const ResourceFile& file) {
    auto controller = std::make_shared<Controller>(FromJson<Controller>(Json::Parse(file.Contents())));
    if (controller->States.empty()) throw DataError("a controller needs a state");
    for (State& state : controller->States) Within(state.Name, [&] { Resolve(*controller, state); });
    // Needs a list for each state before transitions are added. Adding them in file order gives
    // the earlier one precedence.
    controller->TransitionsFrom.resize(controller->States.size());
    for (int i = 0; i < std::ssize(controller->Transitions); ++i) {
        Within(fmt::format("Transitions: {}", i), [&] { Resolve(*controller, i); });
    }
    return controller;
}

int Controller::FindParameter(std::string_view name) const {
    return IndexByName(Parameters, name);
}

int Controller::FindState(std::string_view name) const {
    return IndexByName(States, name);
}

}  // namespace Platform
