#include "framework/assets/ImageProcessor.h"

#include "framework/assets/AssetData.h"
#include "framework/assets/internal/RawSource.h"
#include "platform/base/Exception.h"

namespace Framework::AssetManagement {

Any ImageProcessor::Process(const std::string& id, const Any& source) {
    Engine::Texture2D* texture = nullptr;
    if (Engine::WebRequest* request = Internal::RawSource::Request(source)) {
        texture = request->GetTexture();
    } else if (AssetFileReader* reader = Internal::RawSource::Reader(source)) {
        texture = reader->Texture();
    }
    if (texture == nullptr) throw Base::InvalidOperationException("");
    texture->SetName(id);
    return AssetData::FromEngineObject(texture);
}

}  // namespace Framework::AssetManagement
