#pragma once
// A block of statements: a whole program or function body, or the body of an if or loop,
// with the scope that holds its own variables.
//
// Run at once, the statements run in order until one leaves Break, Continue or Return (the
// list stops and leaves that for its owner) or the end, where the flow is Run again. Stepped,
// the list keeps the index of the next statement and the runner of a suspended one, so the
// next step continues inside it.

#include <memory>
#include <vector>

#include "framework/script/runtime/Expression.h"
#include "framework/script/runtime/Token.h"

namespace QuorScript {

class VariablesContext;

class StatementList : public Expression {
public:
    // Takes the context's top scope as the list's own variables (none without a context).
    StatementList(std::vector<std::unique_ptr<Expression>> statements, const Token& token,
                  ParsingContext* parsingContext);
    ~StatementList() override;

    const std::vector<std::unique_ptr<Expression>>& _statements() const { return _list; }
    VariablesContext* variablesContext() const { return _variablesContext.get(); }

    // The list's own statements of class T, in order (nested ones are not searched).
    template <class T>
    std::vector<T*> GetStatementsOfType() const {
        std::vector<T*> out;
        for (const auto& s : _list) {
            if (T* t = dynamic_cast<T*>(s.get())) out.push_back(t);
        }
        return out;
    }

    // Evaluates once, in order, every assignment (declarations included) of a list; other
    // statements do not run.
    static void InitStaticVariables(Expression* expr);

    std::string ClassName() const override { return "StatementList"; }
    bool EveryPathReturn() const override;
    std::unique_ptr<ExpressionEnumerator> GetEnumerator(FlowControl& flowControl) override;
    // Execute, called without a virtual call (a loop runs its body through it).
    void ExecuteList(FlowControl& flowControl) {
        NoteLine();
        RunStatements(flowControl);
    }

protected:
    void ExecuteVirtual(FlowControl& flowControl) override { RunStatements(flowControl); }
    // At `indent` + 1: the declarations of the scope's locals, an empty line after them when
    // there were any, then each statement and ";" unless it is a code block.
    void ExportImpl(ExportWriter& writer, int indent) const override;

private:
    void RunStatements(FlowControl& flowControl);

    std::vector<std::unique_ptr<Expression>> _list;
    std::shared_ptr<VariablesContext> _variablesContext;
};

}  // namespace QuorScript
