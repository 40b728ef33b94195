#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "framework/script/runtime/CompilationException.h"
#include "framework/script/runtime/Expression.h"
#include "framework/script/runtime/RunTimeException.h"

namespace ScriptErrorsTest {

using QuorScript::CompilationException;
using QuorScript::RunTimeException;
using QuorScript::Token;
using QuorScript::TokenType;

TEST(CompilationException, MessageInEveryCombinationOfContextTokenAndScriptLine) {
    struct Case {
        bool context;
        bool token;
        bool scriptLine;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {false, false, false, "error QS: Value cannot be read"},
        {true, false, false, "Intro: error QS: Value cannot be read"},
        {false, true, false, "line 3 error QS: Value cannot be read"},
        {true, true, false, "Intro: line 3 error QS: Value cannot be read"},
        {false, false, true, "error QS: Value cannot be read\nat: var x = ;"},
        {true, false, true, "Intro: error QS: Value cannot be read\nat: var x = ;"},
        {false, true, true, "line 3 error QS: Value cannot be read\nline 3: var x = ;"},
        {true, true, true, "Intro: line 3 error QS: Value cannot be read\nline 3: var x = ;"},
    };
    for (const Case& c : cases) {
        CompilationException e(c.token ? std::optional<Token>(Token(";", TokenType::Operator, 3)) : std::nullopt,
                               std::nullopt, "Value cannot be read");
        if (c.context) e.SetCodeContext("Intro");
        // The spaces in front and the space and tab behind must be trimmed: the expected text ends
        // in "var x = ;".
        if (c.scriptLine) e.SetScriptLine("   var x = ;\t ");
        // Both accessors are read after the setters ran, so a text built once in the constructor
        // would fail here.
        EXPECT_EQ(e.Message(), c.expected);
        EXPECT_EQ(std::string(e.what()), c.expected);
    }
    // Empty context and script line count as none.
    CompilationException empty(std::nullopt, std::string(), "m");
    empty.SetScriptLine(std::string());
    EXPECT_EQ(empty.Message(), "error QS: m");
}

class Node : public QuorScript::Expression {
public:
    Node() : Expression(7) {}
    std::string ToString() const override { return "QuorScript.Node"; }
};

TEST(RunTimeException, MessageWithAndWithoutTheFailingNode) {
    EXPECT_STREQ(RunTimeException("Division by zero").what(), "error QS: Division by zero");
    const Node node;
    const RunTimeException e(&node, "Division by zero");
    EXPECT_STREQ(e.what(), "QuorScript.Node: line 7 error QS: Division by zero");
    // The exception keeps the node's address, not a copy, so the node is declared first and
    // outlives it.
    EXPECT_EQ(e.expression(), &node);
    EXPECT_EQ(e.errorMessage(), "Division by zero");
}

}  // namespace ScriptErrorsTest
