#pragma once
// The error kinds of the simulation layer. They are thrown for misuse (an index outside a
// fixed array, a reference cast to the wrong kind, a failed assertion); failures of the
// work itself (a malformed stream, a bad asset file) are reported as values instead.

#include <stdexcept>
#include <string>

namespace Lockstep {

class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message) : std::runtime_error(message) {}
};

// A simulation invariant did not hold (see Assert.h).
class AssertionFailed : public Error {
public:
    explicit AssertionFailed(const std::string& message) : Error(message) {}
};

// An index outside a fixed-size array or pool.
class IndexOutOfRange : public Error {
public:
    explicit IndexOutOfRange(const std::string& message) : Error(message) {}
};

// A value of one kind used as another (an entity reference of another kind, an asset of
// another class).
class InvalidCast : public Error {
public:
    explicit InvalidCast(const std::string& message) : Error(message) {}
};

// An argument outside its allowed range; ParamName() names the parameter.
class ArgumentOutOfRange : public Error {
public:
    ArgumentOutOfRange(std::string paramName, const std::string& message)
        : Error(message), _paramName(std::move(paramName)) {}
    const std::string& ParamName() const { return _paramName; }

private:
    std::string _paramName;
};

// An argument that is not acceptable for another reason (a duplicate asset identifier, ...).
class InvalidArgument : public Error {
public:
    explicit InvalidArgument(const std::string& message) : Error(message) {}
};

}  // namespace Lockstep
