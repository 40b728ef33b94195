#pragma once
// event += function and event -= function: the script function's delegate of the event's
// handler type (one per function and type, so the same function removes what it added) is
// added to or removed from the event, which is treated as static (the member's target is not
// evaluated). An absent delegate does nothing; a value that is not a delegate is an
// InvalidCastException. The node has no value.

#include <memory>
#include <string>

#include "framework/script/runtime/DelegateReference.h"
#include "framework/script/runtime/PropertyReference.h"

namespace QuorScript {

class EventAffectationExpression : public Expression {
public:
    EventAffectationExpression(const Token& token, std::unique_ptr<PropertyReference> eventRef,
                               std::unique_ptr<DelegateReference> delRef, ParsingContext* parsingContext)
        : Expression(token.line, parsingContext),
          delRef(std::move(delRef)),
          eventRef(std::move(eventRef)),
          opCode(token.value) {}

    std::string ClassName() const override { return "EventAffectationExpression"; }
    Framework::Any Eval(const Framework::TypeInfo* context) override;

    std::unique_ptr<DelegateReference> delRef;
    std::unique_ptr<PropertyReference> eventRef;
    std::string opCode;

protected:
    void ExportImpl(ExportWriter& writer, int indent) const override;
};

}  // namespace QuorScript
