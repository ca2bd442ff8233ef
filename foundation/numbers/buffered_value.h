#pragma once

#include <string>

#include <fmt/format.h>

namespace Tallowick {

/// A value that remembers whether it changed since it was last confirmed, as a view that redraws only then does.
template <class T>
class BufferedValue {
public:
    /// A new value counts as changed.
    explicit BufferedValue(T value) : value(std::move(value)) {}

    const T& Value() const { return value; }
    /// An equal value changes nothing.
    void SetValue(T newValue) {
        if (newValue == value) return;
        value = std::move(newValue);
        isChanged = true;
    }
    bool IsChanged() const { return isChanged; }
    /// Marks the value as seen.
    const T& Confirm() {
        isChanged = false;
        return value;
    }
    std::string ToString() const { return fmt::format("{}, {}", value, isChanged ? "True" : "False"); }

private:
    T value;
    bool isChanged = true;
};

}  // namespace Tallowick
