#pragma once
// A field that holds a text (or none), given either as a constant or as a formula ("=" and an
// expression); see ExpressionRecord.h.

#include "framework/script/program/ExpressionRecord.h"

namespace QuorScript {

class StringExpression : public ExpressionRecord<StringExpression, std::string> {
public:
    static void Reflect(Framework::TypeBuilder<StringExpression>& t) { Describe(t, "StringExpression"); }
};

}  // namespace QuorScript
