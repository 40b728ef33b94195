#include "framework/diagnostics/remote/internal/CalderCommands.h"

#include "framework/diagnostics/remote/ParameterForm.h"
#include "platform/base/Encoding.h"

namespace Framework::Diagnostics::Remote::Commands::Internal {

void RawCalderCommand::Execute(const std::vector<std::uint8_t>* data) {
    static const std::vector<std::uint8_t> none;
    _handler(data ? *data : none);
}

void StringCalderCommand::Execute(const std::vector<std::uint8_t>* data) {
    _handler(data ? Base::Encoding::UTF8.GetString(*data) : std::string());
}

const std::vector<std::string>& ParameterizedCalderCommand::Empty() {
    static const std::vector<std::string> empty;
    return empty;
}

void ParameterizedCalderCommand::Execute(const std::vector<std::uint8_t>* data) {
    if (data == nullptr) {
        _handler(Empty());
        return;
    }
    _handler(ParameterForm::Split(*data));
}

}  // namespace Framework::Diagnostics::Remote::Commands::Internal
