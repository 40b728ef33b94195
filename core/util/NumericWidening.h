#pragma once
// The numeric widening of method calls: a value of one numeric type accepted by a parameter of
// another and converted to it. Every type matches itself (not listed); enumerations, booleans,
// doubles and decimals widen to nothing.
//
//   char   -> ushort, int, uint, long, ulong, float, double
//   sbyte  -> short, int, long, float, double
//   byte   -> char, short, ushort, int, uint, long, ulong, float, double
//   short  -> int, long, float, double
//   ushort -> char, int, uint, long, ulong, float, double
//   int    -> long, float, double
//   uint   -> long, ulong, float, double
//   long   -> float, double
//   ulong  -> float, double
//   float  -> double
//
// MethodInfo::Invoke (and field, property and array element writes) convert such arguments;
// the script binder's signature lookup uses the same table.

namespace Framework {

class TypeInfo;

// Whether a `from` value widens to a different numeric type `to` by the table above.
bool IsNumericWidening(const TypeInfo* from, const TypeInfo* to);

}  // namespace Framework
