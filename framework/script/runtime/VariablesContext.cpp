/*
 * Keeps a scope's variables and functions in paired vectors: shared pointers that own the objects,
 * and raw pointers in declaration order that the lookups, the symbol list and the export walk. An
 * addition has to change both vectors of its pair, or the object would be owned but not found.
 * Lookups compare names one after another and answer null for an unknown name, which is how
 * SetVariable and DeclareFunction tell a new name from a taken one.
 */
#include "framework/script/runtime/VariablesContext.h"

#include <algorithm>

#include "framework/script/runtime/CompilationException.h"
#include "framework/script/runtime/ExportWriter.h"
#include "framework/script/runtime/Expression.h"
#include "framework/script/runtime/FunctionDefinition.h"
#include "framework/script/runtime/StatementList.h"
#include "framework/script/runtime/VariableDefinition.h"

namespace QuorScript {

using Framework::Any;
using Framework::TypeInfo;

VariablesContext::~VariablesContext() = default;

// Redeclaring a name puts the new object at the old one's position, so declaring a, b, a leaves
// the order a, b. A pointer to the replaced object stays valid no longer than some clone of the
// scope still shares that object.
VariableDefinition* VariablesContext::AddVariable(const std::string& identifier, const TypeInfo* varType) {
    auto variable = std::make_shared<VariableDefinition>(varType, identifier);
    variable->Initialize(Any());
    VariableDefinition* raw = variable.get();
    for (std::size_t i = 0; i < _variables.size(); ++i) {
        if (_variables[i]->identifier() == identifier) {
            // This must come before the owning entry is overwritten: afterwards get() would give
            // the new address, the search would find nothing, and the order list would keep the
            // old pointer.
            std::replace(_variableOrder.begin(), _variableOrder.end(), _variables[i].get(), raw);
            _variables[i] = std::move(variable);
            return raw;
        }
    }
    _variables.push_back(std::move(variable));
    _variableOrder.push_back(raw);
    return raw;
}

VariableDefinition* VariablesContext::SetVariable(const std::string& identifier, const Any& value, bool readOnly) {
    if (!value.HasValue()) throw Base::NullReferenceException();
    VariableDefinition* variable = GetVariable(identifier);
    if (variable) {
        // The types must be identical, which is stricter than SetValue: an int offered to a float
        // variable is refused here instead of being converted.
        if (variable->varType() != value.Type())
            throw Base::InvalidOperationException("Variable " + variable->varType()->FullName() + " " + identifier +
                                                  " cannot be redefined with type " + value.Type()->FullName());
        // The two flags have opposite senses, so equal values mean a mismatch: readOnly true
        // against canAffect true is refused.
        if (readOnly == variable->canAffect())
            throw Base::InvalidOperationException("Variable " + variable->varType()->FullName() + " " + identifier +
                                                  " cannot be redefined with different read/write status");
    } else {
        auto created = std::make_shared<VariableDefinition>(value.Type(), identifier, readOnly);
        variable = created.get();
        _variables.push_back(std::move(created));
        _variableOrder.push_back(variable);
    }
    variable->SetValue(value);
    return variable;
}

VariableDefinition* VariablesContext::GetVariable(std::string_view identifier) const {
    for (VariableDefinition* v : _variableOrder) {
        if (v->identifier() == identifier) return v;
    }
    return nullptr;
}

FunctionDefinition* VariablesContext::GetFunction(std::string_view identifier) const {
    for (FunctionDefinition* f : _functionOrder) {
        if (f->identifier() == identifier) return f;
    }
    return nullptr;
}

// Both name checks run before anything is made, so a refused declaration leaves the scope
// unchanged. The return variable and the parameters are passed on as plain pointers and are not
// added to this scope's variables.
FunctionDefinition* VariablesContext::DeclareFunction(const Token& token, VariableDefinition* returnVariable,
                                                      std::vector<VariableDefinition*> functionParams,
                                                      std::unique_ptr<StatementList> statements) {
    if (GetFunction(token.value))
        throw CompilationException(token, std::nullopt, "A function with name '" + token.value + "' is already defined");
    if (GetVariable(token.value))
        throw CompilationException(token, std::nullopt, "A variable with name '" + token.value + "' is already defined");
    auto function =
        std::make_shared<FunctionDefinition>(returnVariable, token.value, std::move(functionParams), std::move(statements));
    FunctionDefinition* raw = function.get();
    _functions.push_back(std::move(function));
    _functionOrder.push_back(raw);
    return raw;
}

void VariablesContext::GetSymbols(std::set<std::string>& symbols) const {
    for (const VariableDefinition* v : _variableOrder) symbols.insert(v->identifier());
    for (const FunctionDefinition* f : _functionOrder)
        symbols.insert(f->identifier() + (f->parameters().empty() ? "()" : "("));
}

// Later additions to one scope do not show in the other, but a value stored in a shared slot is
// seen through both.
std::shared_ptr<VariablesContext> VariablesContext::Clone() const {
    auto copy = std::make_shared<VariablesContext>();
    copy->_variables = _variables;
    copy->_variableOrder = _variableOrder;
    copy->_functions = _functions;
    copy->_functionOrder = _functionOrder;
    return copy;
}

void VariablesContext::Export(ExportWriter& writer, int indent) const {
    for (const VariableDefinition* v : _variableOrder) {
        Expression::AddIndent(writer.text, indent + 1);
        writer.text += "static ";
        v->Export(writer, indent + 1, true, false);
    }
    if (!_variableOrder.empty()) writer.text += "\n";
    for (const FunctionDefinition* f : _functionOrder) f->Export(writer, indent + 1);
}

}  // namespace QuorScript
