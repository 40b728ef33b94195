/*
 * Keeps the scopes that names are resolved against while a script is compiled. A child context
 * copies the parent's list of shared scope pointers, so a variable later added to a shared scope
 * shows up in both, while a scope pushed or popped on one stack leaves the other's list alone.
 * Lookups walk that list from its end.
 */
#include "framework/script/runtime/ParsingContext.h"

#include "framework/script/runtime/FunctionDefinition.h"
#include "framework/script/runtime/VariableDefinition.h"
#include "framework/script/runtime/VariablesContext.h"

namespace QuorScript {

ParsingContext::ParsingContext() { PushStack(); }

ParsingContext::ParsingContext(ParsingContext* parent) : _parent(parent) {
    if (parent) {
        // This copies pointers, not scopes.
        _privateVariables = parent->_privateVariables;
        codeContext = parent->codeContext;
        elementContext = parent->elementContext;
    }
    PushStack();
}

ParsingContext::~ParsingContext() = default;

ParsingContext* ParsingContext::CreateChildContext() {
    // Ownership goes to the root, but the new context's parent is this one, so its scopes start
    // from here. Holding children by unique_ptr keeps the returned pointer valid when the list
    // grows.
    ParsingContext* root = this;
    while (root->_parent) root = root->_parent;
    root->_children.push_back(std::make_unique<ParsingContext>(this));
    return root->_children.back().get();
}

void ParsingContext::PushStack() { _privateVariables.push_back(std::make_shared<VariablesContext>()); }

void ParsingContext::PopStack() {
    // The stack is never empty.
    // A popped scope stays alive with the context: the variables of a loop's header live in
    // it, and only the nodes built inside refer to them.
    if (_privateVariables.size() > 1) {
        _poppedScopes.push_back(std::move(_privateVariables.back()));
        _privateVariables.pop_back();
    }
}

VariableDefinition* ParsingContext::FindVariable(std::string_view name) const {
    // Going backwards lets an inner declaration hide an outer one of the same name.
    for (auto it = _privateVariables.rbegin(); it != _privateVariables.rend(); ++it) {
        if (VariableDefinition* v = (*it)->GetVariable(name)) return v;
    }
    return nullptr;
}

FunctionDefinition* ParsingContext::FindFunction(std::string_view name) const {
    for (auto it = _privateVariables.rbegin(); it != _privateVariables.rend(); ++it) {
        if (FunctionDefinition* f = (*it)->GetFunction(name)) return f;
    }
    return nullptr;
}

VariableDefinition* ParsingContext::returnVar() {
    // A miss is not cached, so a later call searches again.
    if (!_returnVar) _returnVar = FindVariable("$return");
    return _returnVar;
}

void ParsingContext::GetSymbols(std::set<std::string>& symbols) const {
    for (const auto& scope : _privateVariables) {
        for (const VariableDefinition* v : scope->variables()) symbols.insert(v->identifier());
    }
}

}  // namespace QuorScript
