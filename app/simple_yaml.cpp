/*
 * Reads a small YAML subset into a tree of SimpleYaml nodes and looks values up in it. TryParse
 * splits the text into lines, takes the version and tag lines, and hands the rest to
 * _TryParseValues. That walks the lines once with its own stack of open blocks, and each key
 * becomes a scalar, a list or a nested node. The lines are views into the caller's text, while the
 * nodes hold copies, so the text need only live as long as the parse.
 */
#include "app/simple_yaml.h"

namespace Tallowick::Core {
namespace {

/// Blanks of `depthLevel` levels of indentation.
std::size_t IndentOf(std::size_t depthLevel) {
    return depthLevel * SimpleYaml::TOKEN_DEPTH.size();
}

// Tests for at least this much indentation, so a deeper line passes too. An empty line passes only
// at level 0, and therefore ends a nested block.
bool BeginsWithIndent(std::string_view line, std::size_t depthLevel) {
    const std::size_t indent = IndentOf(depthLevel);
    return line.size() >= indent && line.substr(0, indent).find_first_not_of(' ') == std::string_view::npos;
}

// `token` must not be empty: an empty one would match at every position without moving `start`,
// and the loop would not end.
std::string RemoveAll(std::string_view text, std::string_view token) {
    std::string result;
    for (std::size_t start = 0;;) {
        const std::size_t found = text.find(token, start);
        // When nothing more is found, `found` is npos and the huge count is cut to the rest of the
        // text.
        result += text.substr(start, found - start);
        if (found == std::string_view::npos) return result;
        start = found + token.size();
    }
}

/// Where the first item mark of `depthLevel` (its indentation and "- ") begins at or after `from`. It looks at each
/// "- " and the blanks before it, so that a long line with a deep mark takes no longer than a short one.
std::size_t FindItemMark(std::string_view line, std::size_t from, std::size_t depthLevel) {
    const std::size_t indent = IndentOf(depthLevel);
    const std::string_view dash = SimpleYaml::TOKEN_VALUE_LINE;
    // Starting `indent` characters in leaves room for the blanks before the dash, so the backward
    // count below cannot go past `from`.
    for (std::size_t at = line.find(dash, from + indent); at != std::string_view::npos; at = line.find(dash, at + 1)) {
        std::size_t blanks = 0;
        while (blanks < indent && line[at - blanks - 1] == ' ') ++blanks;
        // The result is where the blanks begin, not the dash: "  - a" at level 1 has its dash at 2
        // and gives 0.
        if (blanks == indent) return at - indent;
    }
    return std::string_view::npos;
}

/// The line without any of its item marks of `depthLevel`.
std::string RemoveItemMarks(std::string_view line, std::size_t depthLevel) {
    const std::size_t markSize = IndentOf(depthLevel) + SimpleYaml::TOKEN_VALUE_LINE.size();
    std::string result;
    for (std::size_t start = 0;;) {
        const std::size_t found = FindItemMark(line, start, depthLevel);
        result += line.substr(start, found - start);
        if (found == std::string_view::npos) return result;
        // Skips the indentation and the dash together, so "  - a" at level 1 leaves "a".
        start = found + markSize;
    }
}

// Gives at least one line, even for empty text, and a closing line break adds an empty last line.
// The views are valid only while `text` is.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos) return lines;
        start = end + 1;
    }
}

}  // namespace

SimpleYaml::~SimpleYaml() {
    // Each child's own children are taken out before it goes, so no destructor below this one has any left.
    std::vector<std::map<std::string, SimpleYaml, std::less<>>> pending;
    pending.push_back(std::move(_childs));
    while (!pending.empty()) {
        // Moved into a local first, because the push_back below may reallocate `pending`.
        std::map<std::string, SimpleYaml, std::less<>> children = std::move(pending.back());
        pending.pop_back();
        for (auto& [name, child] : children) pending.push_back(std::exchange(child._childs, {}));
    }
}

std::optional<SimpleYaml> SimpleYaml::TryParseYaml(std::string_view token) {
    if (token.empty()) {
        Log::Error("[Tallowick.SimpleYaml.TryParseYaml] token 이 null 입니다.");
        return std::nullopt;
    }
    // A fresh node is used because TryParse does not clear what a node already holds.
    SimpleYaml root;
    if (!root.TryParse(token)) return std::nullopt;
    return root;
}

bool SimpleYaml::TryParse(std::string_view token) {
    if (token.empty()) return false;
    const std::vector<std::string_view> lines = SplitLines(token);
    if (!lines[0].starts_with(TOKEN_YAMLVERSION)) {
        Log::Info("[SimpleYaml.TryParse] 버전 정보를 찾을 수 없습니다.");
        return false;
    }
    YamlVersion = RemoveAll(lines[0], TOKEN_YAMLVERSION);

    // Other lines before the "--- " line are skipped, and a later tag replaces an earlier one.
    // Only the first document is read. Text without a "--- " line still succeeds, but adds no
    // children.
    for (std::size_t index = 1; index < lines.size(); ++index) {
        if (lines[index].starts_with(TOKEN_TAG)) {
            Tag = RemoveAll(lines[index], TOKEN_TAG);
        } else if (lines[index].starts_with(TOKEN_BEGIN_LINE)) {
            std::size_t endIndex = 0;
            _TryParseValues(0, lines, index + 1, endIndex);
            break;
        }
    }
    return true;
}

const std::string& SimpleYaml::Value() const {
    static const std::string kNone;
    return Values.empty() ? kNone : Values.front();
}

const SimpleYaml& SimpleYaml::operator[](std::string_view childName) const {
    // An empty node answers every further lookup with itself, so a chain such as root["a"]["b"]
    // works when "a" is missing. Being static, it can be returned by reference.
    static const SimpleYaml kMissing;
    const auto child = _childs.find(childName);
    return child == _childs.end() ? kMissing : child->second;
}

// Each pass either moves to a later line or closes a block, so the loop ends. With "player:", "
// speed: 5" and "name: x", the first line opens a level 1 block, the second goes into it, and the
// third closes it and is then read by the root.
void SimpleYaml::_TryParseValues(std::size_t depthLevel, Lines lines, std::size_t beginIndex, std::size_t& endIndex) {
    struct Block {
        SimpleYaml* node;
        std::size_t depthLevel;
    };
    std::vector<Block> blocks{{this, depthLevel}};
    std::size_t index = beginIndex;
    while (!blocks.empty()) {
        // A copy, since the push_back below may move the stack's elements.
        const Block block = blocks.back();
        if (index >= lines.size() || !BeginsWithIndent(lines[index], block.depthLevel)) {
            // The line is not consumed, so the enclosing block tests the same line next.
            blocks.pop_back();
            continue;
        }
        std::string name, value;
        if (!TrySplitNameAndValue(block.depthLevel, lines[index], name, value)) {
            // A line without a colon, such as an empty one at level 0, is skipped.
            ++index;
        } else if (!value.empty()) {
            block.node->AddValue(name, value);
            // `index` is passed both by value and as the output. It moves past the list on success
            // and is unchanged on failure, so the nested-block attempt still starts from the key's
            // line.
            ++index;
        } else if (!block.node->TryAddValues(block.depthLevel, lines, index, name, index)) {
            // A nested block, or else a key with nothing under it, which is dropped.
            if (SimpleYaml* child = block.node->TryAddChildNode(block.depthLevel, lines, index, name))
                blocks.push_back({child, block.depthLevel + 1});
            ++index;
        }
    }
    endIndex = index;
}

void SimpleYaml::AddValue(const std::string& name, const std::string& value) {
    // Assigning an empty node wipes what an earlier key of the same name held, nested children
    // included.
    SimpleYaml& child = _childs[name] = SimpleYaml();
    child.Name = name;
    child.Values.push_back(value);
}

// Collects items until the first line without a mark: "tags:", "- a" and "- b" give the values "a"
// and "b".
bool SimpleYaml::TryAddValues(std::size_t depthLevel, Lines lines, std::size_t index, const std::string& name,
                              std::size_t& endIndex) {
    std::vector<std::string> items;
    std::size_t next = index + 1;
    for (; next < lines.size() && FindItemMark(lines[next], 0, depthLevel) != std::string_view::npos; ++next) {
        items.push_back(RemoveItemMarks(lines[next], depthLevel));
    }
    // Nothing has been changed at this point, so the caller is free to try the key as a nested
    // block.
    if (items.empty()) return false;
    SimpleYaml& child = _childs[name] = SimpleYaml();
    child.Name = name;
    child.Values = std::move(items);
    endIndex = next;
    return true;
}

SimpleYaml* SimpleYaml::TryAddChildNode(std::size_t depthLevel, Lines lines, std::size_t index,
                                        const std::string& name) {
    if (index + 1 >= lines.size() || !BeginsWithIndent(lines[index + 1], depthLevel + 1)) return nullptr;
    // The node is in place at once, and the caller fills it from the lines that follow.
    SimpleYaml& child = _childs[name] = SimpleYaml();
    child.Name = name;
    // The pointer stays good while the block is filled, as a std::map does not move its nodes when
    // others are inserted.
    return &child;
}

bool SimpleYaml::TrySplitNameAndValue(std::size_t depthLevel, std::string_view line, std::string& name,
                                      std::string& value) {
    const std::size_t indent = IndentOf(depthLevel);
    // Only the first colon after the indentation separates, so "time: 10:30" gives "time" and
    // "10:30". A line shorter than the indentation finds none and returns before the substr calls.
    const std::size_t colon = line.find(':', indent);
    if (colon == std::string_view::npos) return false;
    name = line.substr(indent, colon - indent);
    std::string_view rest = line.substr(colon + 1);
    if (rest.starts_with(' ')) rest.remove_prefix(1);
    // Empty for a key alone on its line, which is how the caller knows to look for a list or a
    // block below.
    value = rest;
    return true;
}

}  // namespace Tallowick::Core
