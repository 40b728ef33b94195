#pragma once
// A field that holds a flag, given either as a constant or as a formula ("=" and an
// expression); see ExpressionRecord.h.

#include "framework/script/program/ExpressionRecord.h"

namespace QuorScript {

class BoolExpression : public ExpressionRecord<BoolExpression, bool> {
public:
    static void Reflect(Framework::TypeBuilder<BoolExpression>& t) { Describe(t, "BoolExpression"); }
};

}  // namespace QuorScript
