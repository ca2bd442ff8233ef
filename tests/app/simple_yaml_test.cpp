/*
 * Pins down how a small YAML reader treats the head, indentation, lists and text outside its
 * subset, then feeds it damaged and very deep input. Most expectations go through lookups by key,
 * where a missing key yields an empty node.
 */
#include "app/simple_yaml.h"

#include "tests/support/engine_test.h"
#include "tests/support/mutations.h"

namespace Testing {
namespace {

using Tallowick::Core::SimpleYaml;
using testing::ElementsAre, testing::IsEmpty;

// Puts a valid head before the body, so tests can write keys alone. A failed parse throws, which
// ends the test before the empty optional is read.
SimpleYaml Parse(std::string_view body) {
    std::optional<SimpleYaml> yaml = SimpleYaml::TryParseYaml(fmt::format("%YAML 1.1\n--- \n{}", body));
    if (!yaml) throw Error("The document did not parse");
    return std::move(*yaml);
}

/// A document whose keys nest `depth` levels deep, with a value at the bottom.
std::string NestedDocument(std::size_t depth) {
    // Two spaces are added per level, so the text grows with the square of the depth: 40 levels
    // take under 2 KB, 10000 about 100 MB. Depth 1 gives "k:" and then an indented "bottom: yes".
    std::string text = "%YAML 1.1\n--- \n";
    for (std::size_t level = 0; level < depth; ++level) text += std::string(2 * level, ' ') + "k:\n";
    return text + std::string(2 * depth, ' ') + "bottom: yes\n";
}

TEST(SimpleYaml, TheHeadGivesTheVersionAndTagAndWithoutAStartLineThereIsNoBody) {
    const std::optional<SimpleYaml> bare = SimpleYaml::TryParseYaml("%YAML 1.2\nname: value");
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->YamlVersion, "1.2");
    EXPECT_FALSE(bare->HasChild());

    const std::optional<SimpleYaml> tagged =
        SimpleYaml::TryParseYaml("%YAML 1.1\nnoise: 1\n%TAG ! tag:cafe:\n---\n--- \nname: value");
    ASSERT_TRUE(tagged);
    EXPECT_EQ(tagged->Tag, "! tag:cafe:");
    // Only name counts: the noise line ahead of the start line does not become a child.
    EXPECT_EQ(tagged->CountOfChild(), 1);
    EXPECT_EQ((*tagged)["name"].Value(), "value");
    EXPECT_TRUE((*tagged)["name"].Name == "name" && tagged->Name.empty());

    // Called on the spot, so that the listener lives only for these two parses. Both fail, but
    // together they log a single error.
    const int errors = [] {
        int count = 0;
        const LogListener listener([&](const LogEntry& entry) { count += entry.Type == LogType::Error; });
        EXPECT_FALSE(SimpleYaml::TryParseYaml(""));
        EXPECT_FALSE(SimpleYaml::TryParseYaml("name: value\n%YAML 1.1"));
        return count;
    }();
    EXPECT_EQ(errors, 1);
    SimpleYaml root;
    EXPECT_FALSE(root.TryParse(""));
}

TEST(SimpleYaml, ScalarsListsAndNestedBlocksFollowTheirIndentation) {
    const SimpleYaml yaml = Parse(
        "name: value\n"
        "tight:value\n"
        "wide:  value\n"
        "time: 12:30\n"
        "menu:\n"
        "- tea\n"
        "- cake\n"
        "shop:\n"
        "  owner: Ada\n"
        "  hours:\n"
        "    open: 8\n"
        "  staff:\n"
        "  - cook\n"
        "dropped:\n"
        "after: 1\n"
        "name: again\n"
        "no colon here\n"
        "empty:");
    // The later name replaces the first. The split is at the first colon, so 12:30 stays whole,
    // and a single space after it is dropped, which leaves one of the two in wide.
    const struct {
        std::string_view key;
        std::string_view value;
    } scalars[] = {{"name", "again"}, {"tight", "value"}, {"wide", " value"}, {"time", "12:30"}, {"after", "1"}};
    for (const auto& [key, value] : scalars) EXPECT_EQ(yaml[key].Value(), value) << key;

    EXPECT_THAT(yaml["menu"].Values, ElementsAre("tea", "cake"));
    EXPECT_FALSE(yaml["menu"].HasChild());
    EXPECT_EQ(yaml["shop"].CountOfChild(), 3);
    EXPECT_EQ(yaml["shop"]["owner"].Value(), "Ada");
    EXPECT_EQ(yaml["shop"]["hours"]["open"].Value(), "8");
    // Items may stand at the same indentation as their key and still belong to it.
    EXPECT_THAT(yaml["shop"]["staff"].Values, ElementsAre("cook"));
    // These are name, tight, wide, time, menu, shop and after. The repeated name counts once, and
    // the line without a colon adds nothing.
    EXPECT_EQ(yaml.CountOfChild(), 7);

    // A key with nothing under it is dropped; a missing key is an empty node, so lookups chain.
    for (const char* key : {"dropped", "empty", "nowhere"}) {
        EXPECT_FALSE(yaml[key].HasChild()) << key;
        EXPECT_THAT(yaml[key].Values, IsEmpty()) << key;
    }
    EXPECT_EQ(yaml["nowhere"]["deeper"].Value(), "");
}

TEST(SimpleYaml, OnlyTheSubsetIsUnderstoodAndTheRestStaysInTheText) {
    const SimpleYaml yaml = Parse(
        "quoted: \"a: b\" # note\n"
        "list:\n"
        "  - indented\n"
        "flow: [1, 2]\n"
        "block:\n"
        "   odd: 3\n");
    EXPECT_EQ(yaml["quoted"].Value(), "\"a: b\" # note");
    // An item mark is found anywhere in a line, and every one of them is taken out.
    EXPECT_THAT(yaml["list"].Values, ElementsAre("  indented"));
    EXPECT_EQ(yaml["flow"].Value(), "[1, 2]");
    // Two of the three spaces make one level; the third stays in the key.
    EXPECT_EQ(yaml["block"][" odd"].Value(), "3");
}

TEST(SimpleYaml, CarriageReturnsStayAtTheEndsOfValues) {
    const std::optional<SimpleYaml> yaml = SimpleYaml::TryParseYaml("%YAML 1.2\r\n--- \r\nname: value\r\nnext:\r\n");
    ASSERT_TRUE(yaml);
    EXPECT_EQ(yaml->YamlVersion, "1.2\r");
    EXPECT_EQ((*yaml)["name"].Value(), "value\r");
    // The return character counts as a value, so this key is kept, unlike one with nothing after
    // its colon.
    EXPECT_EQ((*yaml)["next"].Value(), "\r");
}

TEST(SimpleYaml, AnyDamageAndAnyDepthOfNestingParseToSomeTree) {
    const std::size_t depth = 10000;
    std::string deep = NestedDocument(depth);
    {
        const std::optional<SimpleYaml> yaml = SimpleYaml::TryParseYaml(deep);
        ASSERT_TRUE(yaml);
        const SimpleYaml* node = &*yaml;
        // Walks down by pointer into the tree, which must therefore outlive the loop. The
        // enclosing block then destroys the tree, so taking down 10000 levels is exercised too.
        for (std::size_t level = 0; level < depth; ++level) node = &(*node)["k"];
        EXPECT_EQ((*node)["bottom"].Value(), "yes");
    }

    const std::string documents[] = {
        "%YAML 1.1\n%TAG ! tag:cafe:\n--- \nname: value\nmenu:\n- tea\n- cake\nshop:\n  owner: Ada\n  hours:\n"
        "    open: 8\n  staff:\n  - cook\n",
        "%YAML 1.2\r\n--- \r\na:\r\n  b: c\r\n",
        NestedDocument(40),
    };
    // The filter is shared by the whole process, so it is put back at the end for the tests that
    // follow.
    const LogType filter = Log::Filter();
    Log::SetFilter(LogType::Exception);  // Damaged heads are logged, thousands of times.
    // A fixed seed makes each run damage the documents in the same way, so a failure can be
    // repeated.
    Mutator mutator(20240611);
    for (int round = 0; round < 3000; ++round) {
        const std::string damaged = mutator.Mutate(documents[mutator.Below(std::size(documents))]);
        if (const std::optional<SimpleYaml> yaml = SimpleYaml::TryParseYaml(damaged)) {
            // Failing to parse is an accepted outcome; a tree that does come back cannot have more
            // children at its root than the text has bytes.
            EXPECT_LE(yaml->CountOfChild(), static_cast<int>(damaged.size()));
        }
    }
    for (int round = 0; round < 2; ++round) deep = mutator.Mutate(std::move(deep));
    // Only the absence of an exception matters here, whether or not a tree results.
    EXPECT_NO_THROW(SimpleYaml::TryParseYaml(deep));
    Log::SetFilter(filter);
}

}  // namespace
}  // namespace Testing
