// The asset loader's JSON tree: how deeply a text may nest, and freeing a deep value.
#include <gtest/gtest.h>

#include <string>

#include "platform/sim/internal/JsonTree.h"

namespace {

using Lockstep::detail::JsonValue;
using Lockstep::detail::MaxJsonDepth;
using Lockstep::detail::ParseJson;

// Nested(2, "[", "]") gives "[[1]]": the innermost value is a number, so the depth equals `levels`
// exactly.
std::string Nested(int levels, const char* open, const char* close) {
    std::string text;
    for (int i = 0; i < levels; ++i) text += open;
    text += "1";
    for (int i = 0; i < levels; ++i) text += close;
    return text;
}

TEST(JsonTree, ArraysAndObjectsNestUpToTheBoundAndADeeperTextIsAnError) {
    const std::string refused = "arrays and objects nest deeper than " + std::to_string(MaxJsonDepth) + " levels";
    struct Case {
        const char* what;
        const char* open;
        const char* close;
    };
    for (const Case c : {Case{"arrays", "[", "]"}, Case{"objects", "{\"a\":", "}"}}) {
        // The bound itself must pass and one level more must fail; 100000 shows that a very deep
        // text ends in the same error and not in a stack overflow.
        for (const int levels : {MaxJsonDepth, MaxJsonDepth + 1, 100000}) {
            JsonValue value;
            std::string error;
            const bool ok = ParseJson(Nested(levels, c.open, c.close), value, error);
            EXPECT_EQ(ok, levels <= MaxJsonDepth) << c.what << " " << levels;
            EXPECT_EQ(error, ok ? "" : refused) << c.what << " " << levels;
        }
    }
}

// Built by hand, since ParseJson refuses such depth. Freeing it through nested destructors would
// recurse a million calls deep.
TEST(JsonTree, AValueBuiltFarDeeperThanTheBoundIsFreedWithoutRunningOutOfStack) {
    JsonValue root;
    JsonValue* at = &root;
    for (int i = 0; i < 1000000; ++i) {
        at->Type = JsonValue::Kind::Array;
        at->Items.emplace_back();
        // The pointer stays valid because each Items vector receives just one element and never
        // grows again.
        at = &at->Items.back();
    }
    root = JsonValue{};
    EXPECT_TRUE(root.Items.empty());
}

}  // namespace
