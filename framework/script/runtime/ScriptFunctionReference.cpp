/*
 * Represents a call from script code to a function defined in script. The constructor checks the
 * argument count and types against the definition, so Eval can pass the values on without checking
 * them again. The definition is held by plain pointer and must outlive this node; its return type
 * is asked for on each query rather than stored.
 */
#include "framework/script/runtime/ScriptFunctionReference.h"

#include "framework/script/runtime/CompilationException.h"
#include "framework/script/runtime/ExportWriter.h"
#include "framework/script/runtime/FunctionDefinition.h"
#include "framework/script/runtime/ParsingContext.h"
#include "framework/script/runtime/TypeConversion.h"
#include "framework/script/runtime/VariableDefinition.h"
#include "framework/script/runtime/internal/ArgumentValues.h"
#include "framework/script/runtime/internal/CallDepth.h"
#include "framework/script/runtime/internal/ScriptValues.h"

namespace QuorScript {

ScriptFunctionReference::ScriptFunctionReference(const Token& token, FunctionDefinition* functionDef,
                                                 std::vector<std::unique_ptr<Expression>> functionParams,
                                                 ParsingContext* parsingContext)
    : Expression(token.line, parsingContext), _functionDef(functionDef), _functionParams(std::move(functionParams)) {
    const auto fail = [&](const std::string& message) { Internal::ThrowCompileError(token, parsingContext, message); };
    const auto& parameters = functionDef->parameters();
    const std::string& name = functionDef->identifier();
    // The counts must match exactly, and this check must precede the loop, which indexes both
    // lists by the parameter count.
    if (parameters.size() != _functionParams.size())
        fail("Incorrect argument number for function " + name + ", " + std::to_string(parameters.size()) +
             " required, " + std::to_string(_functionParams.size()) + " given");
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        const Framework::TypeInfo* from = _functionParams[i]->GetEvalType();
        const Framework::TypeInfo* to = parameters[i]->varType();
        const int cost = TypeConversion::CanConvert(from, to);
        // Only a cost of zero is accepted as it stands. A positive cost means that a conversion
        // exists but the script must write the cast, and a negative one that the types do not fit.
        if (cost == 0) continue;
        // A null literal is accepted for any parameter that is not a value type, whatever cost its
        // own static type gave.
        if (_functionParams[i]->IsNullLiteral() && !to->IsValueType()) continue;
        // The position in the message counts from zero, so the first argument is reported as
        // parameter 0.
        const std::string detail = ": can't convert parameter " + std::to_string(i) + " from '" +
                                   Internal::FullName(from) + "' to '" + Internal::FullName(to) + "'";
        fail((cost > 0 ? "Cast is necessary in function " : "Incorrect argument type for function ") + name + detail);
    }
}

bool ScriptFunctionReference::CanBeRead() const {
    const Framework::TypeInfo* type = _functionDef->returnType();
    // A call to a void function yields nothing to read, so it cannot serve as a value.
    return !Internal::IsVoid(type);
}

Framework::Any ScriptFunctionReference::Eval(const Framework::TypeInfo* context) {
    Internal::ArgumentValues args(_functionParams.size());
    // All arguments are evaluated, left to right, before the function is entered, so they still
    // see the caller's frame.
    for (std::size_t i = 0; i < _functionParams.size(); ++i) args[i] = _functionParams[i]->Eval(context);
    // Only the call is inside the try: a depth error that escapes from evaluating an argument is
    // not attributed to this node.
    try {
        return _functionDef->CallFunction(args.span());
    } catch (const Internal::CallDepthExceeded& e) {
        e.AtNode(this);
    }
}

const Framework::TypeInfo* ScriptFunctionReference::GetEvalType() const { return _functionDef->returnType(); }

void ScriptFunctionReference::ExportImpl(ExportWriter& writer, int indent) const {
    writer.text += _functionDef->identifier() + "(";
    for (std::size_t i = 0; i < _functionParams.size(); ++i) {
        if (i) writer.text += ", ";
        _functionParams[i]->Export(writer, indent);
    }
    writer.text += ")";
}

}  // namespace QuorScript
