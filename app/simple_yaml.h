#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/common.h"

namespace Tallowick::Core {

/// A tree read from a small, line-oriented subset of YAML: a "%YAML " line, optional "%TAG " lines, a "--- " line, then
/// maps nested by two blanks a level, scalars on their key's line and lists of "- " items at their key's indentation.
/// Quotes, comments, flow collections and the like are not recognised; their characters stay in keys and values.
/// Every node is one of these, the root included.
///
///     const std::optional<SimpleYaml> yaml = SimpleYaml::TryParseYaml(text);
///     if (yaml) speed = (*yaml)["player"]["speed"].Value();
class SimpleYaml {
public:
    static constexpr std::string_view TOKEN_YAMLVERSION = "%YAML ";
    static constexpr std::string_view TOKEN_TAG = "%TAG ";
    static constexpr std::string_view TOKEN_BEGIN_LINE = "--- ";
    static constexpr std::string_view TOKEN_VALUE_LINE = "- ";
    static constexpr std::string_view TOKEN_DEPTH = "  ";  ///< One level of indentation.
    static constexpr int INDEX_OF_NAME = 0;
    static constexpr int INDEX_OF_VALUE = 1;

    std::string YamlVersion;          ///< The root's version line, without its token.
    std::string Tag;                  ///< The root's last tag line, without its token.
    std::string Name;                 ///< The node's key; empty for the root.
    std::vector<std::string> Values;  ///< One for a scalar, one per item for a list.

    SimpleYaml() = default;
    SimpleYaml(SimpleYaml&&) = default;
    SimpleYaml& operator=(SimpleYaml&&) = default;
    /// Takes a tree of any depth apart without recursing into it.
    ~SimpleYaml();

    /// A new root read from `token`; none when it is empty (after an error line) or has no version line.
    static std::optional<SimpleYaml> TryParseYaml(std::string_view token);
    /// Reads `token` into this node. False for empty text or a missing version line; anything else reads as some tree.
    bool TryParse(std::string_view token);

    /// The first of `Values`, or empty text.
    const std::string& Value() const;
    bool HasChild() const { return !_childs.empty(); }
    int CountOfChild() const { return static_cast<int>(_childs.size()); }
    /// The child under `childName`, or an empty node, so that lookups can be chained.
    const SimpleYaml& operator[](std::string_view childName) const;

private:
    using Lines = std::span<const std::string_view>;

    /// Reads the block at `depthLevel` levels of indentation that begins at `beginIndex`, and its nested blocks, into
    /// this node. `endIndex` is the first line after it. Nesting is followed with a stack of its own, so that no
    /// depth of indentation can use up the call stack.
    void _TryParseValues(std::size_t depthLevel, Lines lines, std::size_t beginIndex, std::size_t& endIndex);
    /// A key with a value on its line; a later one of the same name replaces it.
    void AddValue(const std::string& name, const std::string& value);
    /// The "- " items that follow line `index`, as a list under `name`. False when there are none.
    bool TryAddValues(std::size_t depthLevel, Lines lines, std::size_t index, const std::string& name,
                      std::size_t& endIndex);
    /// A child under `name` for the deeper block that follows line `index`, or null when none follows.
    SimpleYaml* TryAddChildNode(std::size_t depthLevel, Lines lines, std::size_t index, const std::string& name);
    static bool TrySplitNameAndValue(std::size_t depthLevel, std::string_view line, std::string& name,
                                     std::string& value);

    std::map<std::string, SimpleYaml, std::less<>> _childs;
};

}  // namespace Tallowick::Core
