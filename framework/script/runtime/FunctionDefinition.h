#pragma once
// One script function: its parameters, its body and its return variable ("$return", of the
// script void type for no result).
//
// Each call runs in a frame of its own (ScriptFrame): the return variable at index 0 (when
// there is one), the parameters after it, then the locals the compiler added (AddLocal).
// A call begins with every slot at its variable's type default, so a local read before its
// declaration runs sees that default, and a delegate call with fewer arguments leaves the
// other parameters at their defaults.
//
// CallFunction(arguments):
//  1. a count other than the parameters' is a RunTimeException "When calling \"{0}\":
//     invalid arguments count, {1} used, {2} expected" (the signature, given, expected);
//  2. each argument is stored into its parameter (SetValue); a failure is a RunTimeException
//     "Error in {0} at parameters {1}: {2}" (the name, the index from 0, the failure's text);
//  3. a routine (its return variable is a yield-return one) does not run: the answer is a new
//     step-wise runner of the body with the frame (see FunctionDefinitionEnumerator);
//  4. otherwise, when the log service uses stack-frame annotations outside a master build, a
//     debug frame is pushed with the signature and the origin (the body's code context) and
//     becomes Expression::currentStackFrame; the body runs once; the frame is popped however
//     the call ends and the caller's frame (the one then on top) becomes current again;
//  5. the answer is the return variable's value (absent without one).
//
// A function whose body compiles to the typed form (internal/TypedCode.h) runs it in place of
// step 4 when no debugger is attached: the same values and errors, with its frame in registers.
//
// CallFunctionAutoCast (the call of delegates) stores each argument with SetValueAutoCast, runs
// the body once (a routine's body up to its first yield return) with no debug frame and gives
// the return variable's value; more arguments than parameters is an IndexOutOfRangeException.

#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/util/Any.h"
#include "core/util/TypeInfo.h"

namespace QuorScript {

class ExportWriter;
class ParsingContext;
namespace Internal {
class TypedCode;
}
class StatementList;
class VariableDefinition;

class FunctionDefinition {
public:
    // Marks the parameters as arguments and gives them and the return variable their frame
    // indices.
    FunctionDefinition(VariableDefinition* returnVariable, std::string identifier,
                       std::vector<VariableDefinition*> parameters, std::unique_ptr<StatementList> statements);
    ~FunctionDefinition();
    FunctionDefinition(const FunctionDefinition&) = delete;
    FunctionDefinition& operator=(const FunctionDefinition&) = delete;

    // Places a local of the body in the function's frame.
    void AddLocal(VariableDefinition* variable);
    // The body, given later when the function had to be declared before it (recursion).
    void SetStatements(std::unique_ptr<StatementList> statements);

    const std::vector<VariableDefinition*>& parameters() const { return _parameters; }
    const std::string& identifier() const { return _identifier; }
    VariableDefinition* returnVariable() const { return _returnVar; }
    // The return variable's type, or null without one.
    const Framework::TypeInfo* returnType() const;
    StatementList* statements() const { return _statements.get(); }
    // The body's parsing context.
    ParsingContext* parsingContext() const;
    // The variables of the frame, by index.
    const std::vector<VariableDefinition*>& frameVariables() const { return _frame; }
    bool IsRoutine() const;
    // The body compiled to the typed form, or null when it does not compile; made on first use.
    const Internal::TypedCode* TypedBody();
    // Whether a call now pushes a debug frame (a debugger is attached): compiled code then
    // leaves the call to the tree.
    static bool DebugFramesWanted();

    // The friendly name of the return type, " ", the name, "(", the parameters' friendly type
    // names separated by ", ", ")": "int Add(int, int)".
    std::string signature() const;

    Framework::Any CallFunction(std::span<const Framework::Any> parameters);
    Framework::Any CallFunctionAutoCast(std::span<const Framework::Any> parameters);
    // A delegate of `delegateType` that calls this function (CallFunctionAutoCast with the
    // delegate's arguments in order). One delegate is made per delegate type and handed out
    // again, so that a handler removed with the same function compares equal to the one added.
    Framework::Any GetDelegateInstance(const Framework::TypeInfo* delegateType);

    // Fills a new frame with each variable's default.
    void FillFrame(Framework::Any* slots) const;

    // The tabs, "public static ", the return type ("void" for none), " ", the name, the
    // parameters' declarations in parentheses, ")\n", the body in braces, "}\n\n".
    void Export(ExportWriter& writer, int indent) const;

private:
    std::string _identifier;
    std::unique_ptr<StatementList> _statements;
    VariableDefinition* _returnVar;
    std::vector<VariableDefinition*> _parameters;
    std::vector<VariableDefinition*> _frame;
    std::vector<std::pair<const Framework::TypeInfo*, Framework::Any>> _delegates;
    std::unique_ptr<Internal::TypedCode> _typedBody;
    bool _typedBodyBuilt = false;
};

}  // namespace QuorScript
