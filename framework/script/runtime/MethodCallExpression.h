#pragma once
// target.Name<T...>(arguments): a host method bound when built. A target whose static type
// is the type-object type (a type term, or a variable of that type) makes a static call on
// the type it holds when the node is built; otherwise an instance call on the target's
// static type. Binding failures are "Error resolving function '{0}'\nreason: {1}", the reason
// being "Cannot find suitable parameters conversion for method {0} with {1} parameters {2}"
// (when a method of that name exists) or "Cannot resolve method '{0}' from '{1}'".
//
// Eval: the arguments, each with its parameter's type as expected type (so a script function
// passed for a host delegate becomes that delegate); a trailing variable-length parameter
// takes the extra arguments as one new array (an object array as it is, else copied into an
// array of the element type; one argument that already is such an array is passed as it
// is); left-out optional parameters take their defaults. Then the target of an instance call
// (absent: RunTimeException "Trying to call '{0}' on null target"), then the call.

#include <memory>
#include <vector>

#include "framework/script/runtime/Expression.h"
#include "framework/script/runtime/Token.h"

namespace QuorScript {

class MethodCallExpression : public Expression {
public:
    MethodCallExpression(std::unique_ptr<Expression> varRef, std::vector<std::unique_ptr<Expression>> paramsList,
                         const Token& token, ParsingContext* parsingContext);
    MethodCallExpression(std::unique_ptr<Expression> varRef, std::vector<const Framework::TypeInfo*> genericArguments,
                         std::vector<std::unique_ptr<Expression>> paramsList, const Token& token,
                         ParsingContext* parsingContext);

    std::string ClassName() const override { return "MethodCallExpression"; }
    Framework::Any Eval(const Framework::TypeInfo* context) override;
    const Framework::TypeInfo* GetEvalType() const override;
    const Framework::MethodInfo* method() const { return _method; }
    bool isStatic() const { return _isStatic; }

protected:
    void ExportImpl(ExportWriter& writer, int indent) const override;

private:
    std::unique_ptr<Expression> _varReference;
    std::vector<std::unique_ptr<Expression>> _paramsList;
    bool _isStatic = false;
    const Framework::MethodInfo* _method = nullptr;
    Token _token;
    std::vector<const Framework::TypeInfo*> genericArguments;
    bool isLastArgumentParam = false;
    const Framework::TypeInfo* lastArgumentParamType = nullptr;
};

}  // namespace QuorScript
