/*
 * Pins down how script text is cut into tokens: where each one ends, which kind it gets, and which
 * line it reports. Most cases compare only the token texts through a small helper, and the others
 * read kinds and line numbers from the tokens themselves. Every call uses a fresh tokenizer, so no
 * case depends on another. The parser's grouping and error lines build on these results, so a
 * change here shows up there too.
 */
#include "framework/script/compiler/MiniQuorTokenizer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace TokenizerTest {

using QuorScript::MiniQuorTokenizer;
using QuorScript::Token;
using QuorScript::TokenType;

// Keeps only the text of each token, in source order. Quotes are already gone from strings at this
// point, so a quoted and an unquoted word look the same here.
std::vector<std::string> Texts(const std::string& source) {
    std::vector<std::string> out;
    for (const Token& t : MiniQuorTokenizer().TokenizeExpression(source)) out.push_back(t.value);
    return out;
}

TEST(MiniQuorTokenizer, OperatorTableHas40EntriesAndNoThreeCharacterOperator) {
    // The exact size is checked, so adding or removing an operator must be matched here.
    EXPECT_EQ(MiniQuorTokenizer::Operators().size(), 40u);
    struct Case {
        std::string source;
        std::vector<std::string> tokens;
    };
    // The longest operator in the table wins at each position, and reading then goes on behind it.
    // For a>>=b, >> is no operator, so > is taken alone and >= follows; x-->0 gives -- and then >.
    // A space ends an operator, which is why % = stays two tokens. A minus is never part of a
    // number. A doubled quote does not escape: it closes one string and opens the next. An
    // unclosed block comment swallows the rest of the text.
    const std::vector<Case> cases = {
        {"a<<b", {"a", "<", "<", "b"}},
        {"a>>=b", {"a", ">", ">=", "b"}},
        {"x%=3", {"x", "%=", "3"}},
        {"x% =3", {"x", "%", "=", "3"}},
        {"a=-1", {"a", "=", "-", "1"}},
        {"a==-1", {"a", "==", "-", "1"}},
        {"x-->0", {"x", "--", ">", "0"}},
        {"!flag", {"!", "flag"}},
        {"! =", {"!", "="}},
        {"a/**/b", {"a", "b"}},
        {"a/* open", {"a"}},
        {"a // rest", {"a"}},
        {"a&&b||c", {"a", "&&", "b", "||", "c"}},
        {"*/", {"*/"}},
        {"'it''s'", {"it", "s"}},
        {"_x1 été", {"_x1", "été"}},
        {"1abc", {"1abc"}},
        {"1.Goo", {"1.", "Goo"}},
        {"1.Foo", {"1.f", "oo"}},  // F lower-cased is a hexadecimal letter, so it joins the number
        {"0XFF 10L 2.5F", {"0xff", "10l", "2.5f"}},
        {"", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(Texts(c.source), c.tokens) << c.source;
}

TEST(MiniQuorTokenizer, KindsOfWordsAndStrayCharacters) {
    const auto tokens = MiniQuorTokenizer().TokenizeExpression("true True as is var 'null' 5 @#$~\\");
    // Words are matched case-sensitively, so True is an ordinary word while true is a boolean. The
    // words as and is count as operators, but var does not. Quoted null is a string at this stage.
    // Each of the five stray characters at the end becomes its own Unknown token instead of an
    // error.
    const std::vector<TokenType> kinds = {TokenType::Boolean, TokenType::Litteral, TokenType::Operator,
                                          TokenType::Operator, TokenType::Litteral, TokenType::String,
                                          TokenType::Number,   TokenType::Unknown,  TokenType::Unknown,
                                          TokenType::Unknown,  TokenType::Unknown,  TokenType::Unknown};
    // This has to stop the test on a mismatch, since the loop below indexes both lists by the same
    // position.
    ASSERT_EQ(tokens.size(), kinds.size());
    for (std::size_t i = 0; i < kinds.size(); ++i) EXPECT_EQ(tokens[i].type, kinds[i]) << i;
}

TEST(MiniQuorTokenizer, LinesCountThroughCommentsButNotThroughStrings) {
    const auto tokens =
        MiniQuorTokenizer().TokenizeExpression("a // one\nb /* two\n\nthree */ c 'x\n\ny' d\r\ne");
    ASSERT_EQ(tokens.size(), 6u);
    EXPECT_EQ(tokens[0].line, 1);  // a
    EXPECT_EQ(tokens[1].line, 2);  // b
    EXPECT_EQ(tokens[2].line, 4);  // c, after a block comment holding two line feeds
    EXPECT_EQ(tokens[3].line, 4);  // the string starts on the line of its opening quote
    EXPECT_EQ(tokens[3].value, "x\n\ny");
    EXPECT_EQ(tokens[4].line, 4);  // d: the string's line feeds are not counted
    EXPECT_EQ(tokens[5].line, 5);  // a carriage return does not count, the line feed does
}

TEST(MiniQuorTokenizer, EscapesAndUnterminatedStrings) {
    // In the raw string the backslashes reach the tokenizer unchanged. A known escape is
    // translated, while an unknown one such as \q loses its backslash and keeps the letter. The
    // last string has no closing quote and runs to the end of the text without an error.
    const auto tokens = MiniQuorTokenizer().TokenizeExpression(R"("a\tb\nc\"d\\e\q" 'it\'s' "open)");
    ASSERT_EQ(tokens.size(), 3u);
    EXPECT_EQ(tokens[0].value, "a\tb\nc\"d\\eq");
    EXPECT_EQ(tokens[1].value, "it's");
    EXPECT_EQ(tokens[2].value, "open");
    EXPECT_EQ(tokens[2].type, TokenType::String);
    // The other quote character has no meaning inside.
    EXPECT_EQ(Texts("\"it's\""), std::vector<std::string>{"it's"});
}

}  // namespace TokenizerTest
