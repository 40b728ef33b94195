#pragma once
// The parser's token routines, shared by every part of the parser: looking at, and consuming,
// the token at an index of the token list. The consuming routines fail with a
// CompilationException at the token they met (at the last token past the end).

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/script/runtime/Token.h"

namespace Framework {
class Module;
class TypeInfo;
}  // namespace Framework

namespace QuorScript {

class Expression;
class FunctionDefinition;
class ParsingContext;
class StatementList;
class VariableDefinition;

class QuorScriptCompiler {
public:
    // Whether a token exists at `index` and its text is `text`.
    static bool LookAhead(std::string_view text, const std::vector<Token>& tokens, int index);
    // Consumes the token at `index` when its text is `text`; else "Unexpected EOF, expected
    // '{0}'" past the end, "Unexpected token '{0}', expected '{1}'" at another token.
    static void Eat(std::string_view text, const std::vector<Token>& tokens, int& index);
    // Consumes a Litteral token and gives its text; else "Unexpected EOF, expected idetifier"
    // past the end, "Unexpected token '{0}', expected identifier" at a token of another kind.
    static std::string EatIdentifier(const std::vector<Token>& tokens, int& index);

    // --- Entry points (QuorScriptCompilerStatements.cpp) ------------------------------------
    // Compiles a program body in `context` (which the caller owns and keeps as long as the
    // tree; the contexts of the function bodies are owned by it): the top-level statement
    // list, or a NopExpression for a text without tokens. Compile errors are
    // CompilationExceptions carrying the context's code context; a text that ends inside a
    // statement is an ArgumentOutOfRangeException.
    static std::unique_ptr<Expression> ParseExecExpression(std::string_view text, ParsingContext* context);
    // Compiles one expression in a fresh context handed back through `context` (keep it as
    // long as the tree). A text without tokens is a plain Base::Exception "Expression is empty".
    static std::unique_ptr<Expression> ParseEvalExpression(std::string_view text,
                                                           std::unique_ptr<ParsingContext>& context);

    // --- Expressions (QuorScriptCompilerExpressions.cpp) ---------------------------------
    // Every parse takes the token list and an index into it that stands after what was read.
    // A required part met past the last token is an ArgumentOutOfRangeException.

    // A complete expression; with `optional`, none (index unchanged) when no term starts at
    // the index. `parseExpressionTerm` false takes only the postfix operators after the term
    // (the operand of a cast).
    static std::unique_ptr<Expression> ParseExpression(const std::vector<Token>& tokens, int& index,
                                                       ParsingContext* context);
    static std::unique_ptr<Expression> ParseExpression(const std::vector<Token>& tokens, int& index,
                                                       ParsingContext* context, bool optional);
    static std::unique_ptr<Expression> ParseExpression(const std::vector<Token>& tokens, int& index,
                                                       ParsingContext* context, bool optional,
                                                       bool parseExpressionTerm);
    // The operator loop continuing from the left operand `lhs`, taking operators of at least
    // `minPrecedence`, then a conditional "?" ":" when one follows.
    static std::unique_ptr<Expression> ParseExpression(std::unique_ptr<Expression> lhs,
                                                       const std::vector<Token>& tokens, int& index,
                                                       int minPrecedence, ParsingContext* context);
    static std::unique_ptr<Expression> ParseExpression(std::unique_ptr<Expression> lhs,
                                                       const std::vector<Token>& tokens, int& index,
                                                       int minPrecedence, bool parseExpressionTerm,
                                                       ParsingContext* context);
    // A literal, null, a unary operator, an allocation, a bracketed expression or cast, a
    // variable, a function call or delegate, or a type name; with `optional`, none (index
    // unchanged) when nothing of these starts at the index.
    static std::unique_ptr<Expression> ParseExpressionTerm(const std::vector<Token>& tokens, int& index,
                                                           ParsingContext* context);
    static std::unique_ptr<Expression> ParseExpressionTerm(const std::vector<Token>& tokens, int& index,
                                                           ParsingContext* context, bool optional);
    // What follows a consumed "." (member, call, generic call) or "[" (indexer) after `operand`.
    static std::unique_ptr<Expression> ParseDereference(std::unique_ptr<Expression> operand,
                                                        const std::vector<Token>& tokens, int& index,
                                                        const Token& operatorToken, ParsingContext* context);
    // Comma-separated complete expressions up to, not including, a closing bracket.
    static std::vector<std::unique_ptr<Expression>> ParseParamsList(const std::vector<Token>& tokens, int& index,
                                                                    ParsingContext* context);
    // "Value cannot be read" / "Value cannot be modified" (or the read-only member message)
    // at `token` unless the node can be read / assigned.
    static void CheckCanRead(const Expression* node, const Token& token, const ParsingContext* context = nullptr);
    static void CheckCanWrite(const Expression* node, const Token& token, const ParsingContext* context = nullptr);
    // Whether a value of `type` is itself a host type (the type-object type).
    static bool IsRuntimeType(const Framework::TypeInfo* type);

    // --- Statements and declarations (QuorScriptCompilerStatements.cpp) -------------------
    // Statements until none is found (one only with `singleLine`), in the context's current
    // scope; past the last token an ArgumentOutOfRangeException.
    static std::unique_ptr<StatementList> ParseStatementList(const std::vector<Token>& tokens, int& index,
                                                             ParsingContext* context, bool singleLine);
    // "{" statements "}" in a scope of their own, or one statement in the current scope.
    static std::unique_ptr<StatementList> ParseStatementListOrInline(const std::vector<Token>& tokens, int& index,
                                                                     ParsingContext* context);
    // One statement; with `optional`, none when nothing starts a statement at the index.
    static std::unique_ptr<Expression> ParseStatement(const std::vector<Token>& tokens, int& index,
                                                      ParsingContext* context);
    static std::unique_ptr<Expression> ParseStatement(const std::vector<Token>& tokens, int& index,
                                                      ParsingContext* context, bool optional);
    // The first part of a for: none for a lone ";", an expression and ";", or a declaration.
    static std::unique_ptr<Expression> ParseForInitStatement(const std::vector<Token>& tokens, int& index,
                                                             ParsingContext* context);
    // After a declaration's type: a variable (its assignment node) or a function (a
    // NopExpression); none in optional mode without a type.
    static std::unique_ptr<Expression> ParseDeclarationStatement(const Framework::TypeInfo* type,
                                                                 const std::vector<Token>& tokens, int& index,
                                                                 ParsingContext* context, bool optional);
    // "return" value after a consumed "yield", its ";" included.
    static std::unique_ptr<Expression> ParseYieldExpression(const std::vector<Token>& tokens, int& index,
                                                            ParsingContext* context);

    // A new variable in the context's innermost scope; compile errors at `token` for a missing
    // type and for a name already used by a visible variable or function.
    static VariableDefinition* DeclareVariable(const std::string& name, const Framework::TypeInfo* type,
                                               const Token& token, ParsingContext* context);
    // The function, registered in the context's innermost scope, after the event-signature
    // check of element scripts.
    static FunctionDefinition* DeclareFunction(VariableDefinition* returnVariable, const Token& nameToken,
                                               std::vector<VariableDefinition*> parameters,
                                               std::unique_ptr<StatementList> body, ParsingContext* context);
    static bool FindVariable(std::string_view name, const ParsingContext* context, VariableDefinition*& variable);
    static bool FindFunction(std::string_view name, const ParsingContext* context, FunctionDefinition*& function);

    // The events of window elements, which the window toolkit describes: for an element
    // context (ParsingContext::elementContext) and a function name, the event's signature
    // when the element's model declares an event of that name. The toolkit installs it at
    // start-up; without it no function is checked.
    struct ElementEventSignature { std::string description; std::vector<std::string> parameterTypeFullNames; };
    using ElementEventLookup = std::function<std::optional<ElementEventSignature>(const void* elementContext, std::string_view functionName)>;
    static void SetElementEventLookup(ElementEventLookup lookup);

    // --- Type names (QuorScriptCompilerTypeNames.cpp) ------------------------------------
    // Scripts name host types by their short name; see QuorScriptCompilerTypeNames.cpp for
    // the search, its caches and its module order.

    // Lookup key ("int", "List`1", or a dotted name the host added) -> type; absent for "void".
    struct TypeNameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
    };
    using TypeCache = std::unordered_map<std::string, const Framework::TypeInfo*, TypeNameHash, std::equal_to<>>;
    static TypeCache& ResolvedTypes();
    // Nested type -> its dotted name ("Game.Outer.Inner"), computed once per type.
    static std::unordered_map<const Framework::TypeInfo*, std::string>& NestedTypeNames();
    // What "var" stands for until a declaration gives it the initialiser's type.
    static const Framework::TypeInfo* varKeywordType();
    // What "void" stands for in function declarations and return checks.
    static const Framework::TypeInfo* VoidType();

    // Reads a type reference at `index`; on success `index` stands after it, else it is
    // unchanged and the answer is absent. `allowVoid` lets "void" read as VoidType();
    // `onlyTypeReference` refuses a reference followed by a name (a declaration). A missing
    // token at `index` is an ArgumentOutOfRangeException. The second form also gives the
    // expressions written in the last bracket pair of an array type.
    static const Framework::TypeInfo* ParseType(const std::vector<Token>& tokens, int& index, ParsingContext* context,
                                                bool allowVoid, bool onlyTypeReference);
    static const Framework::TypeInfo* ParseType(const std::vector<Token>& tokens, int& index,
                                                std::vector<std::unique_ptr<Expression>>& dimensionExpressions,
                                                ParsingContext* context, bool allowVoid, bool onlyTypeReference);
    // `name`, with the generic arguments written at `index` ("<" types ">") when there are
    // any, made concrete; `index` stands after the arguments either way.
    static const Framework::TypeInfo* ParseTypeWithGeneric(const std::string& name, const std::vector<Token>& tokens,
                                                           int& index, ParsingContext* context, bool searchForNested);
    // The host type of this short name (with `genericArguments` parameters), or, with
    // `searchForNested`, the public nested type of this dotted name. Misses are not cached.
    static const Framework::TypeInfo* FindType(std::string_view name, int genericArguments, bool searchForNested);
    // The cache becomes the built-in names; the nested-name cache is emptied. The module
    // list is kept.
    static void Reset();
    // Forgets the cached types of `oldModule`'s full name and searches `newModule` in place
    // of the listed module of its simple name.
    static void ResetTypeResolutionForAssembly(const Framework::Module* oldModule, const Framework::Module* newModule);

    // Reads one optional expression inside an array type's brackets (null when there is
    // none); the expression parser installs it. Until then nothing is read there.
    using DimensionReader =
        std::function<std::unique_ptr<Expression>(const std::vector<Token>& tokens, int& index, ParsingContext* context)>;
    static void SetDimensionReader(DimensionReader reader);
};

}  // namespace QuorScript
