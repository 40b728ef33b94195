#include "framework/assets/DefaultProcessor.h"

#include "framework/assets/internal/RawSource.h"

namespace Framework::AssetManagement {

DefaultProcessor::DefaultProcessor() {
    _processMethods.emplace_back(TypeOf<Engine::WebRequest>(),
                                 [](const Any& s) { return Internal::RawSource::Request(s)->data(); });
    _processMethods.emplace_back(TypeOf<AssetFileReader>(), [](const Any& s) {
        return Internal::RawSource::Reader(s)->Bytes().value_or(std::vector<std::uint8_t>());
    });
}

Any DefaultProcessor::Process(const std::string&, const Any& source) {
    if (!source.HasValue()) return Any();
    for (const auto& [type, convert] : _processMethods)
        if (source.Type() == type) return Any(convert(source));
    return Any();
}

}  // namespace Framework::AssetManagement
