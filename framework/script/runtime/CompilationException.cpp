/*
 * Composes the text of a compile error on demand, so a code context or script line set after
 * construction appears in the next read.
 */
#include "framework/script/runtime/CompilationException.h"

#include <string_view>

namespace QuorScript {

namespace {

std::string_view TrimWhiteSpace(std::string_view s) {
    constexpr std::string_view blanks = " \t\r\n\v\f";
    const std::size_t first = s.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    // For "  x = 1;\n" first is 2 and the last non-blank is 7, so the length is 7 - 2 + 1 = 6. The
    // view points into the argument's text.
    return s.substr(first, s.find_last_not_of(blanks) - first + 1);
}

}  // namespace

CompilationException::CompilationException(std::optional<Token> token, std::optional<std::string> codeContext,
                                           std::string errorMessage)
    : Base::Exception(errorMessage),
      _token(std::move(token)),
      _codeContext(std::move(codeContext)),
      _errorMessage(std::move(errorMessage)) {}

std::string CompilationException::Message() const {
    // Composed in a local string: messages may be read on any thread.
    std::string text;
    if (_codeContext && !_codeContext->empty()) text += *_codeContext + ": ";
    if (_token) text += "line " + std::to_string(_token->line) + " ";
    text += "error QS: ";
    text += _errorMessage;
    if (_scriptLine && !_scriptLine->empty()) {
        text += _token ? "\nline " + std::to_string(_token->line) + ": " : std::string("\nat: ");
        text += TrimWhiteSpace(*_scriptLine);
    }
    return text;
}

// The text is kept in _what because the returned pointer must outlive the call; the next call
// replaces it. Composing can throw, and nothing may leave a noexcept function, hence the fallback
// to the bare message.
const char* CompilationException::what() const noexcept {
    try {
        _what = Message();
    } catch (...) {
        return _errorMessage.c_str();
    }
    return _what.c_str();
}

}  // namespace QuorScript
