#pragma once
// The compile-time scope stack of one script text, or of one function body. A body's
// context holds the very scope objects of its parent's stack, in order, plus a fresh scope of
// its own on top: it sees every variable and function visible where it was declared.

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace QuorScript {

class FunctionDefinition;
class VariableDefinition;
class VariablesContext;

class ParsingContext {
public:
    // An empty stack with one fresh scope.
    ParsingContext();
    // The parent's scopes and one fresh scope on top.
    explicit ParsingContext(ParsingContext* parent);
    ~ParsingContext();
    ParsingContext(const ParsingContext&) = delete;
    ParsingContext& operator=(const ParsingContext&) = delete;

    // The layout model of the window element whose script this is (drives the compiler's
    // event-signature check; opaque here).
    const void* elementContext = nullptr;
    // The name of the script's origin (a data record, a file), put in front of errors.
    std::optional<std::string> codeContext;
    ParsingContext* parentContext() const { return _parent; }

    void PushStack();
    // Leaves the innermost scope (never the last one); the scope is kept as long as the context.
    void PopStack();
    VariablesContext& TopStack() const { return *_privateVariables.back(); }
    // The scopes, outermost first.
    const std::vector<std::shared_ptr<VariablesContext>>& scopes() const { return _privateVariables; }

    // The first hit from the innermost scope outwards, or null.
    VariableDefinition* FindVariable(std::string_view name) const;
    FunctionDefinition* FindFunction(std::string_view name) const;
    // The variable "$return", cached once found.
    VariableDefinition* returnVar();
    // The name of every variable of every scope.
    void GetSymbols(std::set<std::string>& symbols) const;
    // A new context over this one's scopes (as the second constructor makes) for a function
    // body, owned by the outermost context of the parent chain: it lives as long as that one,
    // which is as long as the tree built in it.
    ParsingContext* CreateChildContext();

private:
    std::vector<std::shared_ptr<VariablesContext>> _privateVariables;
    ParsingContext* _parent = nullptr;
    VariableDefinition* _returnVar = nullptr;
    std::vector<std::shared_ptr<VariablesContext>> _poppedScopes;
    std::vector<std::unique_ptr<ParsingContext>> _children;
};

}  // namespace QuorScript
