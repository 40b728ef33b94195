#pragma once
// The error kinds of the base library. Exceptions are for programming errors (bad casts,
// invalid arguments, unsupported operations) and script syntax errors only; failures of
// the work itself return false or empty and are logged.

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/base/StackTrace.h"

namespace Base {

class Exception : public std::exception {
public:
    explicit Exception(std::string message, std::shared_ptr<const Exception> inner = nullptr);
    ~Exception() override = default;

    const char* what() const noexcept override { return message_.c_str(); }
    const std::string& Message() const { return message_; }
    // Short type name ("ArgumentException"), and the full one ("System.ArgumentException").
    virtual std::string TypeName() const { return "Exception"; }
    virtual std::string FullTypeName() const { return "System." + TypeName(); }
    const std::shared_ptr<const Exception>& Inner() const { return inner_; }

    // The frames captured where the exception was made, from the code that made it (the
    // constructors of the exception classes are left out). Resolved on first use.
    const std::vector<StackFrame>& Trace() const;
    // Traces of earlier throws of the same exception (oldest first), when it was rethrown.
    const std::vector<std::vector<StackFrame>>& EarlierTraces() const { return earlier_; }
    void AddEarlierTrace(std::vector<StackFrame> t) { earlier_.push_back(std::move(t)); }
    void SetTrace(std::vector<StackFrame> t) {
        trace_ = std::move(t);
        resolved_ = true;
    }

    // True for the wrapper that reflection-based invocation puts around a callee's error.
    virtual bool IsReflectionInvocationWrapper() const { return false; }

private:
    std::string message_;
    std::shared_ptr<const Exception> inner_;
    CapturedStack captured_;
    mutable std::vector<StackFrame> trace_;
    mutable bool resolved_ = false;
    std::vector<std::vector<StackFrame>> earlier_;
};

#define CELLBLOCK_BASE_EXCEPTION(Name, Parent, DefaultMessage)                                   \
    class Name : public Parent {                                                                 \
    public:                                                                                      \
        explicit Name(std::string message = DefaultMessage,                                      \
                      std::shared_ptr<const Exception> inner = nullptr)                          \
            : Parent(std::move(message), std::move(inner)) {}                                    \
        std::string TypeName() const override { return #Name; }                                  \
    };

// Invalid argument, with the parameter's name.
class ArgumentException : public Exception {
public:
    explicit ArgumentException(std::string message = "Value does not fall within the expected range.",
                               std::string paramName = {}, std::shared_ptr<const Exception> inner = nullptr)
        : Exception(std::move(message), std::move(inner)), paramName_(std::move(paramName)) {}
    std::string TypeName() const override { return "ArgumentException"; }
    const std::string& ParamName() const { return paramName_; }

private:
    std::string paramName_;
};

class ArgumentNullException : public ArgumentException {
public:
    explicit ArgumentNullException(std::string paramName = {},
                                   std::string message = "Value cannot be null.")
        : ArgumentException(std::move(message), std::move(paramName)) {}
    std::string TypeName() const override { return "ArgumentNullException"; }
};

class ArgumentOutOfRangeException : public ArgumentException {
public:
    explicit ArgumentOutOfRangeException(std::string paramName = {},
                                         std::string message = "Specified argument was out of the range of valid values.")
        : ArgumentException(std::move(message), std::move(paramName)) {}
    std::string TypeName() const override { return "ArgumentOutOfRangeException"; }
};

CELLBLOCK_BASE_EXCEPTION(InvalidOperationException, Exception, "Operation is not valid due to the current state of the object.")
CELLBLOCK_BASE_EXCEPTION(NotSupportedException, Exception, "Specified method is not supported.")
CELLBLOCK_BASE_EXCEPTION(NotImplementedException, Exception, "The method or operation is not implemented.")
CELLBLOCK_BASE_EXCEPTION(InvalidCastException, Exception, "Specified cast is not valid.")
CELLBLOCK_BASE_EXCEPTION(FormatException, Exception, "Input string was not in a correct format.")
CELLBLOCK_BASE_EXCEPTION(OverflowException, Exception, "Arithmetic operation resulted in an overflow.")
CELLBLOCK_BASE_EXCEPTION(KeyNotFoundException, Exception, "The given key was not present in the dictionary.")
CELLBLOCK_BASE_EXCEPTION(NullReferenceException, Exception, "Object reference not set to an instance of an object.")
CELLBLOCK_BASE_EXCEPTION(CryptographicException, Exception, "Error occurred during a cryptographic operation.")
CELLBLOCK_BASE_EXCEPTION(IndexOutOfRangeException, Exception, "Index was outside the bounds of the array.")
CELLBLOCK_BASE_EXCEPTION(SocketException, Exception, "A socket operation failed.")

#undef CELLBLOCK_BASE_EXCEPTION

}  // namespace Base
