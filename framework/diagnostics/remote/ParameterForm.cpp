#include "framework/diagnostics/remote/ParameterForm.h"

#include <string_view>

#include "platform/base/Encoding.h"
#include "platform/base/Utf16.h"

namespace Framework::Diagnostics::Remote::ParameterForm {

namespace {

bool IsParameterSeparator(char16_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

}  // namespace

void Append(std::vector<std::uint8_t>& payload, const std::vector<std::string>& parameters) {
    for (const std::string& parameter : parameters) {
        const std::vector<std::uint8_t> bytes = Base::Encoding::UTF8.GetBytes(parameter);
        payload.insert(payload.end(), bytes.begin(), bytes.end());
        payload.push_back(0x20);
    }
}

std::vector<std::string> Split(std::span<const std::uint8_t> payload) {
    const std::u16string text = Base::Utf16::FromUtf8(Base::Encoding::UTF8.GetString(payload));
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || IsParameterSeparator(text[i])) {
            pieces.push_back(Base::Utf16::ToUtf8(std::u16string_view(text).substr(start, i - start)));
            start = i + 1;
        }
    }
    return pieces;
}

}  // namespace Framework::Diagnostics::Remote::ParameterForm
