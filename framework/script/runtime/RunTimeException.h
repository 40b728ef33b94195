#pragma once
// The error a script raises while it runs. It passes unchanged to the caller of the program
// or function. Its message is "error QS: " and the error text, preceded, when the failing
// node is known, by the node's text, ": line ", the node's line and a space.

#include <string>

#include "platform/base/Exception.h"

namespace QuorScript {

class Expression;

class RunTimeException : public Base::Exception {
public:
    explicit RunTimeException(std::string errorMessage);
    // The node's text and line are read here, so the message stays valid after the node is gone.
    RunTimeException(const Expression* expression, std::string errorMessage);

    // The node that failed, or null. Only for identity: it may be gone by the time the error
    // is handled.
    const Expression* expression() const { return _expression; }
    const std::string& errorMessage() const { return _errorMessage; }
    std::string TypeName() const override { return "RunTimeException"; }
    std::string FullTypeName() const override { return "QuorScript.RunTimeException"; }

    static std::string Compose(const Expression* expression, const std::string& errorMessage);

private:
    const Expression* _expression = nullptr;
    std::string _errorMessage;
};

}  // namespace QuorScript
