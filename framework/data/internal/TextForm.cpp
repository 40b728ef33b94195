#include "framework/data/internal/TextForm.h"

namespace Framework::Data::Internal {

std::vector<std::string_view> SplitParts(std::string_view text, std::size_t count) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(';', start);
        parts.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) break;
        start = at + 1;
    }
    if (parts.size() < count)
        throw Base::FormatException("Expected " + std::to_string(count) + " parts separated by ';' in \"" +
                                    std::string(text) + "\"");
    return parts;
}

}  // namespace Framework::Data::Internal
