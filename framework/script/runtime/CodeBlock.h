#pragma once
// The base of statements with a body (if, while, do, for, foreach): the body list. A block
// answers whether every path returns as its body does.

#include <memory>

#include "framework/script/runtime/Expression.h"
#include "framework/script/runtime/StatementList.h"

namespace QuorScript {

class CodeBlock : public Expression {
public:
    CodeBlock(int line, ParsingContext* parsingContext, std::unique_ptr<StatementList> body = nullptr)
        : Expression(line, parsingContext), statements(std::move(body)) {}

    std::string ClassName() const override { return "CodeBlock"; }
    bool IsCodeBlock() const override { return true; }
    bool EveryPathReturn() const override { return statements && statements->EveryPathReturn(); }

    std::unique_ptr<StatementList> statements;

protected:
    // I, "{\n", the body at `indent`, I, "}\n".
    void ExportBody(ExportWriter& writer, int indent) const;
};

}  // namespace QuorScript
