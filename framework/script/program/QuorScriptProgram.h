#pragma once
// A program of QuorScript text. Compiling parses the text into a tree whose top-level scope
// becomes the program's scope, then runs every top-level assignment (declarations included)
// once, so top-level variables hold their initial values as soon as the program exists. A
// lazily built program only stores its text and compiles on its first Exec() or on Compile.

#include <memory>
#include <optional>
#include <string>

#include "framework/script/program/QuorScriptBaseProgram.h"

namespace QuorScript {

class Expression;
class ParsingContext;

class QuorScriptProgram : public QuorScriptBaseProgram {
public:
    explicit QuorScriptProgram(std::string text, bool lazyCompile = false, const void* elementContext = nullptr,
                               std::optional<std::string> codeContext = std::nullopt);
    ~QuorScriptProgram() override;

    // Nothing when compiled already.
    void Compile() override;
    // Runs the whole tree: the top-level statements in order (the assignments once more).
    void ExecAll();
    using QuorScriptBaseProgram::Exec;
    void Exec() { ExecAll(); }

    Expression* expr() const { return _expr.get(); }
    // The source text, or "Released script" without one.
    std::string ToString() const override;

    static void Reflect(Framework::TypeBuilder<QuorScriptProgram>& t);

private:
    std::unique_ptr<ParsingContext> _context;
    std::unique_ptr<Expression> _expr;
};

}  // namespace QuorScript
