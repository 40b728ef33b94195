/*
 * Checks the token helpers that the compiler's parsing is built on: LookAhead, which only tests a
 * token, and Eat and EatIdentifier, which step an index over a token or raise a
 * CompilationException. Failure turns such an exception into a message and line that can be
 * compared.
 */
#include "framework/script/compiler/QuorScriptCompiler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/script/compiler/MiniQuorTokenizer.h"
#include "framework/script/runtime/CompilationException.h"

namespace TokenRoutinesTest {

using QuorScript::CompilationException;
using QuorScript::MiniQuorTokenizer;
using QuorScript::QuorScriptCompiler;

// The message and line of the CompilationException that `action` raises.
template <class F>
std::pair<std::string, int> Failure(F action) {
    try {
        action();
    } catch (const CompilationException& e) {
        // An exception may carry no token; -1 then stands for the missing line.
        return {e.errorMessage(), e.token() ? e.token()->line : -1};
    }
    ADD_FAILURE() << "no CompilationException";
    return {};
}

TEST(QuorScriptCompiler, LookAheadAndEatConsumeMatchingTokens) {
    const auto tokens = MiniQuorTokenizer().TokenizeExpression("( name )");
    EXPECT_TRUE(QuorScriptCompiler::LookAhead("(", tokens, 0));
    EXPECT_FALSE(QuorScriptCompiler::LookAhead(")", tokens, 0));
    // An index past the end or below zero answers false instead of failing, so callers can look
    // ahead without a bounds check.
    EXPECT_FALSE(QuorScriptCompiler::LookAhead(")", tokens, 3));
    EXPECT_FALSE(QuorScriptCompiler::LookAhead(")", tokens, -1));
    int i = 0;
    QuorScriptCompiler::Eat("(", tokens, i);
    EXPECT_EQ(QuorScriptCompiler::EatIdentifier(tokens, i), "name");
    QuorScriptCompiler::Eat(")", tokens, i);
    // Each successful call moved i by one, over the three tokens.
    EXPECT_EQ(i, 3);
}

TEST(QuorScriptCompiler, EachFailureMessageAtTheEndAndAtAWrongToken) {
    const auto tokens = MiniQuorTokenizer().TokenizeExpression("a\n(\n5");
    int end = 3;
    int atParen = 1;
    int atNumber = 2;
    EXPECT_EQ(Failure([&] { QuorScriptCompiler::Eat(";", tokens, end); }),
              std::make_pair(std::string("Unexpected EOF, expected ';'"), 3));
    EXPECT_EQ(Failure([&] { QuorScriptCompiler::Eat(";", tokens, atParen); }),
              std::make_pair(std::string("Unexpected token '(', expected ';'"), 2));
    EXPECT_EQ(Failure([&] { QuorScriptCompiler::EatIdentifier(tokens, end); }),
              std::make_pair(std::string("Unexpected EOF, expected idetifier"), 3));
    EXPECT_EQ(Failure([&] { QuorScriptCompiler::EatIdentifier(tokens, atNumber); }),
              std::make_pair(std::string("Unexpected token '5', expected identifier"), 3));
    // A failed Eat leaves the index where it was.
    EXPECT_EQ(atParen, 1);
    // An empty list has no last token to report at.
    const std::vector<QuorScript::Token> none;
    int zero = 0;
    EXPECT_EQ(Failure([&] { QuorScriptCompiler::Eat(")", none, zero); }).second, -1);
}

}  // namespace TokenRoutinesTest
