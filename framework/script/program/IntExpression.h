#pragma once
// A field that holds a 32-bit int, given either as a constant or as a formula ("=" and an
// expression); see ExpressionRecord.h.

#include "framework/script/program/ExpressionRecord.h"

namespace QuorScript {

class IntExpression : public ExpressionRecord<IntExpression, std::int32_t> {
public:
    static void Reflect(Framework::TypeBuilder<IntExpression>& t) { Describe(t, "IntExpression"); }
};

}  // namespace QuorScript
