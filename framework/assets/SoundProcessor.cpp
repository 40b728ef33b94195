/*
 * Takes the audio clip out of a web request, names it after the asset id and wraps it as asset
 * data.
 */
#include "framework/assets/SoundProcessor.h"

#include "framework/assets/AssetData.h"
#include "framework/assets/internal/RawSource.h"
#include "platform/base/Exception.h"

namespace Framework::AssetManagement {

Any SoundProcessor::Process(const std::string& id, const Any& source) {
    Engine::AudioClip* clip = nullptr;
    if (Engine::WebRequest* request = Internal::RawSource::Request(source)) {
        clip = request->GetAudioClip();
    } else if (Internal::RawSource::Reader(source) != nullptr) {
        throw Base::NotImplementedException("The file reader does not support audio clips.");
    }
    // Reached with no clip both by a request that has none and by a source that is neither kind.
    if (clip == nullptr) throw Base::InvalidOperationException("");
    clip->SetName(id);
    return AssetData::FromEngineObject(clip);
}

}  // namespace Framework::AssetManagement
