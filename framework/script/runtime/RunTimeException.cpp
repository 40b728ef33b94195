/*
 * Builds the message once, at construction, and also keeps the bare error text apart from it.
 */
#include "framework/script/runtime/RunTimeException.h"

#include "framework/script/runtime/Expression.h"

namespace QuorScript {

std::string RunTimeException::Compose(const Expression* expression, const std::string& errorMessage) {
    std::string text;
    if (expression) text += expression->ToString() + ": line " + std::to_string(expression->Line()) + " ";
    text += "error QS: ";
    text += errorMessage;
    return text;
}

RunTimeException::RunTimeException(std::string errorMessage)
    : Base::Exception(Compose(nullptr, errorMessage)), _errorMessage(std::move(errorMessage)) {}

RunTimeException::RunTimeException(const Expression* expression, std::string errorMessage)
    : Base::Exception(Compose(expression, errorMessage)),
      _expression(expression),
      _errorMessage(std::move(errorMessage)) {}

}  // namespace QuorScript
