#pragma once
// The registry's command kinds: each wraps one handler and decodes the payload for it. A
// payload may be missing (a dispatch without a message behind it).

#include <cstdint>
#include <utility>
#include <vector>

#include "framework/diagnostics/remote/CommandHandlers.h"

namespace Framework::Diagnostics::Remote::Commands::Internal {

class ICalderCommand {
public:
    virtual ~ICalderCommand() = default;
    virtual void Execute(const std::vector<std::uint8_t>* data) = 0;
};

// The payload unchanged (a missing one as an empty array).
class RawCalderCommand final : public ICalderCommand {
public:
    explicit RawCalderCommand(RawCommandHandler handler) : _handler(std::move(handler)) {}
    void Execute(const std::vector<std::uint8_t>* data) override;

private:
    RawCommandHandler _handler;
};

// The payload as UTF-8 (invalid sequences as U+FFFD); the empty text when it is missing.
class StringCalderCommand final : public ICalderCommand {
public:
    explicit StringCalderCommand(StringCommandHandler handler) : _handler(std::move(handler)) {}
    void Execute(const std::vector<std::uint8_t>* data) override;

private:
    StringCommandHandler _handler;
};

// The payload's pieces (ParameterForm::Split); Empty when it is missing.
class ParameterizedCalderCommand final : public ICalderCommand {
public:
    static const std::vector<std::string>& Empty();

    explicit ParameterizedCalderCommand(ParameterizedCommandHandler handler) : _handler(std::move(handler)) {}
    void Execute(const std::vector<std::uint8_t>* data) override;

private:
    ParameterizedCommandHandler _handler;
};

}  // namespace Framework::Diagnostics::Remote::Commands::Internal
