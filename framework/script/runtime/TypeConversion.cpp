/*
 * Rates conversions between types for the compile-time checks and for variable writes. CanConvert
 * consults the numeric table first and then the type relations, cheapest first; a negative result
 * means no conversion, so callers test the sign. User-defined implicit operators are not part of
 * that cost and are asked for separately through HasImplicitConversion.
 */
#include "framework/script/runtime/TypeConversion.h"

#include <cstdint>
#include <vector>

#include "core/util/NumericConversionTable.h"
#include "core/util/Registration.h"
#include "core/util/TypeRegistry.h"
#include "platform/base/Decimal.h"

namespace QuorScript {

using Framework::TypeInfo;
using Framework::TypeOf;

namespace {

using ConversionRow = Framework::NumericConversionRow;

const std::vector<ConversionRow>& ImplicitNumericConversions() {
    // Built on the first call and shared by all later ones.
    static const std::vector<ConversionRow> rows = [] {
        const TypeInfo* sb = TypeOf<std::int8_t>();
        const TypeInfo* b = TypeOf<std::uint8_t>();
        const TypeInfo* s = TypeOf<std::int16_t>();
        const TypeInfo* us = TypeOf<std::uint16_t>();
        const TypeInfo* i = TypeOf<std::int32_t>();
        const TypeInfo* ui = TypeOf<std::uint32_t>();
        const TypeInfo* l = TypeOf<std::int64_t>();
        const TypeInfo* ul = TypeOf<std::uint64_t>();
        const TypeInfo* f = TypeOf<float>();
        const TypeInfo* d = TypeOf<double>();
        const TypeInfo* m = TypeOf<Base::Decimal>();
        // Each row is a source type followed by the targets it widens to. Direction matters: int
        // lists long, but long does not list int. A double has no row, so it widens to nothing,
        // not even decimal.
        return std::vector<ConversionRow>{
            {f, {d}},
            {i, {l, f, d, m}},
            {l, {f, d, m}},
            {b, {s, us, i, ui, l, ul, f, d, m}},
            {s, {i, l, f, d, m}},
            {sb, {s, i, l, f, m}},
            {us, {i, ui, l, ul, f, d, m}},
            {ui, {l, ul, f, d, m}},
            {ul, {f, d, m}},
        };
    }();
    return rows;
}

const TypeInfo* DelegateBaseType() {
    // The lookup by name runs once; later calls reuse the pointer.
    static const TypeInfo* type = Framework::TypeRegistry::Instance().BaseModule().GetType("System.Delegate");
    return type;
}

}  // namespace

bool TypeConversion::IsImplicitNumeric(const TypeInfo* from, const TypeInfo* to) {
    return Framework::TableLists(ImplicitNumericConversions(), from, to);
}

int TypeConversion::CanConvert(const TypeInfo* from, const TypeInfo* to) {
    if (!from || !to) return -1;
    // Widening costs the same as identity: int to long gives 0, just as int to int does.
    if (from == to || IsImplicitNumeric(from, to)) return 0;
    if (from->FullName() == to->FullName() || from->IsSubclassOf(to)) return 0;
    if (from->IsArray() && to->IsArray() && from->GetElementType() == to->GetElementType()) return 0;
    // Must stay after the subclass test, as a base class is assignable too and would otherwise
    // cost 1 instead of 0.
    if (to->IsAssignableFrom(from)) return 1;
    if (to->IsDelegate() && (from == DelegateBaseType() || from->IsDelegate())) return 1;
    if (to->ContainsGenericParameters()) return from->ContainsGenericParameters() ? -1 : 1;
    return -1;
}

bool TypeConversion::HasImplicitConversion(const TypeInfo* targetType, const TypeInfo* baseType) {
    if (!baseType) return false;
    for (const Framework::MethodInfo* m :
         baseType->GetMethods(Framework::BindingFlags::Public | Framework::BindingFlags::Static)) {
        if (m->Name() != "op_Implicit" || m->ReturnType() != targetType) continue;
        const auto params = m->GetParameters();
        // The first operator with the wanted result type decides; later overloads with the same
        // result are not looked at.
        return !params.empty() && params[0].ParameterType() == baseType;
    }
    return false;
}

}  // namespace QuorScript
