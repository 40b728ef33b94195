#pragma once
// The two kinds of raw source, told apart by their exact class.

#include <memory>

#include "core/util/Any.h"
#include "framework/assets/AssetFileReader.h"
#include "platform/engine/WebRequest.h"

namespace Framework::AssetManagement::Internal {

class RawSource {
public:
    static Any Of(std::shared_ptr<Engine::WebRequest> request) { return Any::Shared(std::move(request)); }
    static Any Of(std::shared_ptr<AssetFileReader> reader) { return Any::Shared(std::move(reader)); }
    // The request when the source is exactly a web request, else nullptr.
    static Engine::WebRequest* Request(const Any& source) {
        return source.Type() == TypeOf<Engine::WebRequest>() ? source.TryGet<Engine::WebRequest>() : nullptr;
    }
    // The request when the source is a web request or of a class derived from it.
    static Engine::WebRequest* RequestOrDerived(const Any& source) {
        if (Engine::WebRequest* request = Request(source)) return request;
        return source.HasValue() ? source.TryGet<Engine::WebRequest>() : nullptr;
    }
    static AssetFileReader* Reader(const Any& source) {
        return source.Type() == TypeOf<AssetFileReader>() ? source.TryGet<AssetFileReader>() : nullptr;
    }
};

}  // namespace Framework::AssetManagement::Internal
