#pragma once
// The parser's token routines, shared by every part of the parser: looking at, and consuming,
// the token at an index of the token list. The consuming routines fail with a
// CompilationException at the token they met (at the last token past the end).

#include <functional>
#include <memory>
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
class ParsingContext;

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
    // tree): the top-level statement list, or a NopExpression for a text without tokens.
    static std::unique_ptr<Expression> ParseExecExpression(std::string_view text, ParsingContext* context);
    // Compiles one expression in a fresh context handed back through `context`.
    static std::unique_ptr<Expression> ParseEvalExpression(std::string_view text,
                                                           std::unique_ptr<ParsingContext>& context);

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
