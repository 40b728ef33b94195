/*
 * Turns a web request or a file reader into its text, held in an Any.
 */
#include "framework/assets/TextProcessor.h"

#include "framework/assets/internal/RawSource.h"
#include "platform/base/Exception.h"

namespace Framework::AssetManagement {

Any TextProcessor::Process(const std::string&, const Any& source) {
    if (Engine::WebRequest* request = Internal::RawSource::Request(source)) return Any(request->text());
    if (AssetFileReader* reader = Internal::RawSource::Reader(source)) {
        // An empty text still counts as text; a reader that has none falls through to the throw.
        if (std::optional<std::string> text = reader->Text()) return Any(std::move(*text));
    }
    throw Base::InvalidOperationException("");
}

}  // namespace Framework::AssetManagement
