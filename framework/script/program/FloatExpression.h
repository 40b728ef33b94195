#pragma once
// A field that holds a 32-bit float, given either as a constant or as a formula ("=" and an
// expression); see ExpressionRecord.h.

#include "framework/script/program/ExpressionRecord.h"

namespace QuorScript {

class FloatExpression : public ExpressionRecord<FloatExpression, float> {
public:
    static void Reflect(Framework::TypeBuilder<FloatExpression>& t) { Describe(t, "FloatExpression"); }
};

}  // namespace QuorScript
