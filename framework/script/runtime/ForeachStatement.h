#pragma once
// foreach (T v in collection) { body }, over a one-dimensional array, or over any host type
// with a parameterless instance "GetEnumerator" whose result has "MoveNext" and "Current"
// (bound once, when the node is built). Each element is stored into the loop variable with
// its conversion check; a body suspended at a yield return resumes with the same element,
// without stepping the host iterator again.
//
// Compile errors: "Expected IEnumerable in foreach statement"; "Collection type is not
// compatible with {0} {1} in foreach statement" (the variable's full type name and name) when
// the variable's type costs a negative conversion to the element type.

#include <memory>

#include "framework/script/runtime/CodeBlock.h"
#include "framework/script/runtime/Token.h"

namespace QuorScript {

class VariableDefinition;

class ForeachStatement : public CodeBlock {
public:
    ForeachStatement(VariableDefinition* variable, std::unique_ptr<Expression> collection,
                     std::unique_ptr<StatementList> statements, const Token& token, ParsingContext* parsingContext);

    std::string ClassName() const override { return "ForeachStatement"; }
    bool CanBeRead() const override { return false; }
    std::unique_ptr<ExpressionEnumerator> GetEnumerator(FlowControl& flowControl) override;

    // The element type of the collection's static type.
    const Framework::TypeInfo* elementType() const { return _elementType; }

    VariableDefinition* variable;
    std::unique_ptr<Expression> collectionExpression;
    const Framework::MethodInfo* GetEnumeratorMethodInfo = nullptr;
    const Framework::MethodInfo* MoveNextMethodInfo = nullptr;
    const Framework::PropertyInfo* CurrentPropertyInfo = nullptr;

protected:
    void ExecuteVirtual(FlowControl& flowControl) override;
    void ExportImpl(ExportWriter& writer, int indent) const override;

private:
    const Framework::TypeInfo* _elementType = nullptr;
};

}  // namespace QuorScript
