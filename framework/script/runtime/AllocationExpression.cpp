/*
 * Evaluates the arguments of a new expression and creates the object from them. Eval hands the
 * values to the static CreateInstance, which needs no node and splits into three cases: an array
 * of a given length, creation without arguments, and a constructor chosen by the arguments'
 * run-time types.
 */
#include "framework/script/runtime/AllocationExpression.h"

#include "core/util/NumericWidening.h"
#include "core/util/Registration.h"
#include "core/util/TypeHelper.h"
#include "framework/script/runtime/ExportWriter.h"
#include "framework/script/runtime/internal/AllocationLimit.h"
#include "framework/script/runtime/internal/ArgumentValues.h"
#include "framework/script/runtime/internal/ScriptValues.h"

namespace QuorScript {

using Framework::Any;
using Framework::TypeInfo;
using Framework::TypeOf;

namespace {

// Whether a value of run-time type `arg` (null: absent) can be passed for `parameter`.
bool Takes(const TypeInfo* parameter, const TypeInfo* arg) {
    // An absent argument has no run-time type, so it fits only where null can be held: a reference
    // type or a nullable value type.
    if (!arg) return !parameter->IsValueType() || parameter->GetNullableUnderlyingType();
    return parameter == arg || parameter == TypeOf<Any>() || Framework::IsNumericWidening(arg, parameter) ||
           parameter->IsAssignableFrom(arg);
}

}  // namespace

Any AllocationExpression::CreateInstance(const TypeInfo* type, std::span<const Any> args) {
    if (type->IsArray()) {
        if (args.size() != 1)
            throw Base::NotSupportedException("Arrays of more than one dimension cannot be created.");
        const std::int64_t length =
            Framework::TypeHelper::ChangeType(Internal::RequireValue(args[0]), TypeOf<std::int64_t>()).As<std::int64_t>();
        // Must come before the conversion to size_t below, which would turn -1 into an enormous
        // length.
        if (length < 0) throw Base::OverflowException("Arithmetic operation resulted in an overflow.");
        // The size is computed as a double, so a huge length cannot wrap round to a small number
        // before the limit is checked, and the check runs before any memory is requested.
        Internal::CheckAllocation(static_cast<double>(length) * Internal::kArrayElementBytes);
        return type->GetElementType()->CreateArray(static_cast<std::size_t>(length));
    }
    if (args.empty()) return type->CreateInstance();
    // The first constructor that fits wins, in the order GetConstructors gives, with no ranking:
    // if one taking a 64-bit integer precedes one taking an int, an int argument selects the
    // former.
    for (const Framework::ConstructorInfo* c : type->GetConstructors()) {
        const auto params = c->GetParameters();
        if (params.size() != args.size()) continue;
        bool fits = true;
        for (std::size_t i = 0; i < args.size() && fits; ++i) fits = Takes(params[i].ParameterType(), args[i].Type());
        if (fits) return c->Invoke(args);
    }
    throw Base::InvalidOperationException("Constructor on type '" + type->FullName() + "' not found.");
}

Any AllocationExpression::Eval(const TypeInfo* context) {
    Internal::ArgumentValues args(_params.size());
    // All arguments are evaluated before a constructor is looked for, so their side effects happen
    // even when none fits.
    for (std::size_t i = 0; i < _params.size(); ++i) args[i] = _params[i]->Eval(context);
    return CreateInstance(_type, args.span());
}

void AllocationExpression::ExportImpl(ExportWriter& writer, int indent) const {
    std::string name = Internal::FriendlyName(_type);
    const bool array = _type->IsArray() && !_params.empty();
    // Removes the closing bracket so the length can go inside: "Item[]" with length 3 is written
    // "new Item[3]", where another type gives "new Item(3)".
    if (array) name.pop_back();
    writer.text += "new " + name + (array ? "" : "(");
    for (std::size_t i = 0; i < _params.size(); ++i) {
        if (i) writer.text += ", ";
        _params[i]->Export(writer, indent);
    }
    writer.text += array ? "]" : ")";
}

}  // namespace QuorScript
