#pragma once
// Compile-time conversion costs: how well a value of one type fits a place of another. The
// binder's scoring, the indexer choice, assignments, foreach and typed expressions ask it.
//
// CanConvert(from, to), by the first rule that applies:
//  0 when the implicit numeric table lists `to` for `from`, or the types are the same;
//  0 when their full names are equal, or `from` derives from `to`;
//  0 when both are arrays of the same element type;
//  1 when `to` is assignable from `from` (an implemented interface, boxing into object);
//  1 when `to` is a delegate type and `from` is the delegate base type or any delegate type;
//  when `to` contains open generic parameters: -1 when `from` does too, else 1;
//  -1 otherwise (impossible).
//
// The implicit numeric table (types without a row convert to nothing implicitly):
//   float -> double
//   int -> long, float, double, decimal
//   long -> float, double, decimal
//   byte -> short, ushort, int, uint, long, ulong, float, double, decimal
//   short -> int, long, float, double, decimal
//   sbyte -> short, int, long, float, decimal (no double)
//   ushort -> int, uint, long, ulong, float, double, decimal
//   uint -> long, ulong, float, double, decimal
//   ulong -> float, double, decimal

#include "core/util/TypeInfo.h"

namespace QuorScript {

class TypeConversion {
public:
    static int CanConvert(const Framework::TypeInfo* from, const Framework::TypeInfo* to);
    // Whether the first public static "op_Implicit" of `baseType` whose result is `targetType`
    // takes a `baseType` (false when there is no such method, or it has no parameter).
    static bool HasImplicitConversion(const Framework::TypeInfo* targetType, const Framework::TypeInfo* baseType);
    // Whether the implicit numeric table lists `to` for `from`.
    static bool IsImplicitNumeric(const Framework::TypeInfo* from, const Framework::TypeInfo* to);
};

}  // namespace QuorScript
