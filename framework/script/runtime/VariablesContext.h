#pragma once
// One scope: the variables and functions declared in it, by name, listed in the order they
// were declared.

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/util/Any.h"
#include "core/util/TypeInfo.h"
#include "framework/script/runtime/Token.h"

namespace QuorScript {

class ExportWriter;
class FunctionDefinition;
class StatementList;
class VariableDefinition;

class VariablesContext {
public:
    VariablesContext() = default;
    VariablesContext(const VariablesContext&) = delete;
    VariablesContext& operator=(const VariablesContext&) = delete;
    ~VariablesContext();

    // A new writable variable holding the type's default value, stored under the name
    // (replacing an earlier one).
    VariableDefinition* AddVariable(const std::string& identifier, const Framework::TypeInfo* varType);
    // Host code exposing a value: an existing variable of that name must have exactly the
    // value's type ("Variable {0} {1} cannot be redefined with type {2}") and the same write
    // status ("Variable {0} {1} cannot be redefined with different read/write status"), plain
    // InvalidOperationExceptions; a new name gets a variable of the value's type. The value is
    // then stored (SetValue). An absent value is a NullReferenceException.
    VariableDefinition* SetVariable(const std::string& identifier, const Framework::Any& value, bool readOnly = false);
    VariableDefinition* GetVariable(std::string_view identifier) const;
    FunctionDefinition* GetFunction(std::string_view identifier) const;
    bool HasVariable(std::string_view identifier) const { return GetVariable(identifier) != nullptr; }

    // Compile errors at `token`: "A function with name '{0}' is already defined", else "A
    // variable with name '{0}' is already defined"; otherwise the new function, stored under
    // the token's text.
    FunctionDefinition* DeclareFunction(const Token& token, VariableDefinition* returnVariable,
                                        std::vector<VariableDefinition*> functionParams,
                                        std::unique_ptr<StatementList> statements);

    // Every variable's name, and every function's name followed by "(" (with parameters) or
    // "()" (without).
    void GetSymbols(std::set<std::string>& symbols) const;
    // A new scope holding the same variable and function objects (shared, not copied).
    std::shared_ptr<VariablesContext> Clone() const;

    // The variables and functions in declaration order.
    const std::vector<VariableDefinition*>& variables() const { return _variableOrder; }
    const std::vector<FunctionDefinition*>& functions() const { return _functionOrder; }

    // The program scope: each variable as "static " and its declaration with assignment at
    // `indent` + 1, an empty line when there are variables, then each function at `indent` + 1.
    void Export(ExportWriter& writer, int indent) const;

private:
    std::vector<std::shared_ptr<VariableDefinition>> _variables;
    std::vector<VariableDefinition*> _variableOrder;
    std::vector<std::shared_ptr<FunctionDefinition>> _functions;
    std::vector<FunctionDefinition*> _functionOrder;
};

}  // namespace QuorScript
