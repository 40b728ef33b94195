#pragma once
// The compile error of a script: raised by the compiler and by syntax-tree nodes at the first
// error of a text. The program that compiled the text fills in the code context (where the
// text came from) and the source line of the token afterwards.
//
// The message is composed from the fields whenever it is read:
//   [<code context>": "]["line "<token line>" "]"error QS: "<message>
//   then, with a script line: "\nline "<token line>": " (or "\nat: " without a token) and
//   the script line trimmed of white space at both ends.

#include <optional>
#include <string>

#include "framework/script/runtime/Token.h"
#include "platform/base/Exception.h"

namespace QuorScript {

class CompilationException : public Base::Exception {
public:
    CompilationException(std::optional<Token> token, std::optional<std::string> codeContext,
                         std::string errorMessage);

    const std::optional<Token>& token() const { return _token; }
    const std::optional<std::string>& codeContext() const { return _codeContext; }
    const std::string& errorMessage() const { return _errorMessage; }
    const std::optional<std::string>& scriptLine() const { return _scriptLine; }
    void SetCodeContext(std::optional<std::string> codeContext) { _codeContext = std::move(codeContext); }
    void SetScriptLine(std::optional<std::string> scriptLine) { _scriptLine = std::move(scriptLine); }

    // The composed text (see the header comment).
    std::string Message() const;
    const char* what() const noexcept override;
    std::string TypeName() const override { return "CompilationException"; }
    std::string FullTypeName() const override { return "QuorScript.CompilationException"; }

private:
    std::optional<Token> _token;
    std::optional<std::string> _codeContext;
    std::string _errorMessage;
    std::optional<std::string> _scriptLine;
    mutable std::string _what;
};

}  // namespace QuorScript
