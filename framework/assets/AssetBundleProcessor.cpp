/*
 * Takes the bundle out of a raw source, trying it as a web request first and as a file reader
 * second, then names it and returns it in an engine-object handle.
 */
#include "framework/assets/AssetBundleProcessor.h"

#include "framework/assets/AssetData.h"
#include "framework/assets/internal/RawSource.h"
#include "platform/base/Exception.h"

namespace Framework::AssetManagement {

Any AssetBundleProcessor::Process(const std::string& id, const Any& source) {
    Engine::AssetBundle* bundle = nullptr;
    if (Engine::WebRequest* request = Internal::RawSource::RequestOrDerived(source)) {
        bundle = request->GetAssetBundle();
    } else if (AssetFileReader* reader = Internal::RawSource::Reader(source)) {
        bundle = reader->AssetBundle();
    }
    // A source of neither kind ends here too.
    if (bundle == nullptr) throw Base::InvalidOperationException("");
    bundle->SetName(id);
    return AssetData::FromEngineObject(bundle);
}

}  // namespace Framework::AssetManagement
