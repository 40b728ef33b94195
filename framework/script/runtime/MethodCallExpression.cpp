/*
 * Binds a host method while the node is built and calls it on each Eval. The constructor settles
 * static or instance, finds the overload from the arguments' static types and notes whether the
 * last parameter is variable-length. Eval relies on those results: it fills one value per
 * parameter, evaluates the target and invokes the method. Overload choice therefore never depends
 * on run-time values.
 */
#include "framework/script/runtime/MethodCallExpression.h"

#include "core/util/Array.h"
#include "core/util/ReflectionHelper.h"
#include "core/util/Registration.h"
#include "framework/script/runtime/CompilationException.h"
#include "framework/script/runtime/ExportWriter.h"
#include "framework/script/runtime/MethodResolution.h"
#include "framework/script/runtime/ParsingContext.h"
#include "framework/script/runtime/RunTimeException.h"
#include "framework/script/runtime/internal/ArgumentValues.h"
#include "framework/script/runtime/internal/CallDepth.h"
#include "framework/script/runtime/internal/ScriptValues.h"

namespace QuorScript {

using Framework::Any;
using Framework::TypeInfo;
using Framework::TypeOf;

MethodCallExpression::MethodCallExpression(std::unique_ptr<Expression> varRef,
                                           std::vector<std::unique_ptr<Expression>> paramsList, const Token& token,
                                           ParsingContext* parsingContext)
    : MethodCallExpression(std::move(varRef), {}, std::move(paramsList), token, parsingContext) {}

MethodCallExpression::MethodCallExpression(std::unique_ptr<Expression> varRef,
                                           std::vector<const TypeInfo*> genericArgs,
                                           std::vector<std::unique_ptr<Expression>> paramsList, const Token& token,
                                           ParsingContext* parsingContext)
    : Expression(token.line, parsingContext),
      _varReference(std::move(varRef)),
      _paramsList(std::move(paramsList)),
      _token(token),
      genericArguments(std::move(genericArgs)) {
    const std::string& name = token.value;
    const TypeInfo* type = _varReference->GetEvalType();
    // The type term is evaluated here, during construction, because the binder needs the type it
    // holds. A later change of a variable holding that type does not rebind the call.
    if (type == Internal::TypeObjectType()) {
        _isStatic = true;
        type = Internal::AsTypeObject(_varReference->Eval(nullptr));
    }
    std::vector<const TypeInfo*> argTypes;
    // The binder gets the argument nodes as well as their types; both lists keep the argument
    // order.
    std::vector<const Expression*> nodes;
    for (const auto& p : _paramsList) {
        argTypes.push_back(p->GetEvalType());
        nodes.push_back(p.get());
    }
    std::string reason;
    // Whatever the binder throws becomes a reason text, so a failed lookup is reported as a
    // compile error at this token.
    try {
        if (type)
            _method = MethodResolution::Get(type, _isStatic, name, argTypes,
                                            genericArguments.empty() ? nullptr : &genericArguments, &nodes);
        if (!_method) {
            // Separates a wrong argument list from an unknown name; the first message lists each
            // argument's type on its own line.
            if (type && MethodResolution::HasMethodWithName(type, _isStatic, name)) {
                reason = "Cannot find suitable parameters conversion for method " + name + " with " +
                         std::to_string(argTypes.size()) + " parameters ";
                for (const TypeInfo* t : argTypes) reason += "\n\t" + Internal::FullName(t);
            } else {
                reason = "Cannot resolve method '" + name + "' from '" + Internal::FullName(type) + "'";
            }
        }
    } catch (const CompilationException& e) {
        reason = e.errorMessage();
    } catch (const std::exception& e) {
        reason = e.what();
    }
    // An empty reason means a method was found; the error must leave the constructor, since the
    // next step reads _method.
    if (!reason.empty())
        Internal::ThrowCompileError(token, parsingContext,
                                    "Error resolving function '" + name + "'\nreason: " + reason);
    const auto params = _method->GetParameters();
    if (!params.empty() && params.back().IsParams()) {
        isLastArgumentParam = true;
        lastArgumentParamType = params.back().ParameterType();
    }
}

Any MethodCallExpression::Eval(const TypeInfo* context) {
    const auto params = _method->GetParameters();
    const std::size_t count = params.size();
    const std::size_t given = _paramsList.size();
    // Sized by the parameters, not by the arguments written, because variable-length and optional
    // parameters make the two counts differ.
    Internal::ArgumentValues args(count);
    if (isLastArgumentParam) {
        for (std::size_t j = 0; j + 1 < count; ++j) args[j] = _paramsList[j]->Eval(params[j].ParameterType());
        // With 3 parameters and 5 arguments, 5 + 1 - 3 = 3 values go into the array; with 2
        // arguments it is 0 and the method gets an empty array. The binder must have ensured that
        // the fixed parameters are all given.
        const std::size_t extra = given + 1 - count;
        Framework::Array<Any> elements(extra);
        // Elements are evaluated with the call's own context, not with the array parameter's type,
        // which describes the whole array and not one element.
        for (std::size_t k = 0; k < extra; ++k) elements[k] = _paramsList[count - 1 + k]->Eval(context);
        if (lastArgumentParamType == TypeOf<Framework::Array<Any>>()) {
            // An equal count means exactly one extra argument, so reading elements[0] is valid.
            // The exact type match passes a ready array through instead of wrapping it in another.
            args[count - 1] = Any(std::move(elements));
        } else if (given == count && elements[0].HasValue() && elements[0].Type() == lastArgumentParamType) {
            args[count - 1] = elements[0];
        } else {
            args[count - 1] = Framework::Reflection::ReflectionHelper::ConvertToTypedArray(
                &elements, lastArgumentParamType->GetElementType());
        }
    } else {
        for (std::size_t j = 0; j < given; ++j) args[j] = _paramsList[j]->Eval(params[j].ParameterType());
        // The arguments given fill the front; with 3 parameters and 1 argument, positions 1 and 2
        // take their defaults.
        for (std::size_t j = given; j < count; ++j) args[j] = params[j].DefaultValue();
    }
    Any target;
    if (!_isStatic) {
        // Evaluated after the arguments, so their side effects have already happened when a null
        // target raises the error. A static call leaves the target absent.
        target = _varReference->Eval(context);
        if (!target.HasValue()) throw RunTimeException(this, "Trying to call '" + _token.value + "' on null target");
    }
    try {
        // Only the call depth error is caught, to tie it to this node; other exceptions from the
        // method pass through unchanged.
        return _method->Invoke(target, args.span());
    } catch (const Internal::CallDepthExceeded& e) {
        e.AtNode(this);
    }
}

// The declared return type, which may be wider than the type of the value a call gives.
const TypeInfo* MethodCallExpression::GetEvalType() const { return _method->ReturnType(); }

void MethodCallExpression::ExportImpl(ExportWriter& writer, int indent) const {
    _varReference->Export(writer, indent);
    writer.text += "." + _token.value;
    // Type arguments are written only when the script gave them, as in "target.Name<int>(a, b)";
    // inferred ones do not appear.
    if (!genericArguments.empty()) {
        writer.text += "<";
        for (std::size_t i = 0; i < genericArguments.size(); ++i) {
            if (i) writer.text += ", ";
            writer.text += Internal::FriendlyName(genericArguments[i]);
        }
        writer.text += ">";
    }
    writer.text += "(";
    for (std::size_t i = 0; i < _paramsList.size(); ++i) {
        if (i) writer.text += ", ";
        _paramsList[i]->Export(writer, indent);
    }
    writer.text += ")";
}

}  // namespace QuorScript
