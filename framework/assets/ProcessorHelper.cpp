/*
 * Reads the bytes or text out of a raw source by asking RawSource for a web request first and a
 * file reader second, and throws when it is neither.
 */
#include "framework/assets/ProcessorHelper.h"

#include "framework/assets/internal/RawSource.h"
#include "platform/base/Exception.h"

namespace Framework::AssetManagement {

namespace {

void RequireSource(const Any& source) {
    if (!source.HasValue()) throw Base::ArgumentNullException("source");
}

}  // namespace

std::vector<std::uint8_t> ProcessorHelper::GetBytes(const Any& source) {
    RequireSource(source);
    if (Engine::WebRequest* request = Internal::RawSource::Request(source)) return request->data();
    // A reader that yields no bytes gives an empty vector, so a caller cannot tell that case from
    // an empty file.
    if (AssetFileReader* reader = Internal::RawSource::Reader(source)) return reader->Bytes().value_or(std::vector<std::uint8_t>());
    throw Base::InvalidOperationException("Invalid data source provided");
}

std::string ProcessorHelper::GetText(const Any& source) {
    RequireSource(source);
    if (Engine::WebRequest* request = Internal::RawSource::Request(source)) return request->text();
    if (AssetFileReader* reader = Internal::RawSource::Reader(source)) return reader->Text().value_or(std::string());
    throw Base::InvalidOperationException("Invalid data source provided");
}

}  // namespace Framework::AssetManagement
