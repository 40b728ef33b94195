#include "framework/assets/AssetPath.h"

#include "platform/base/File.h"
#include "platform/base/Format.h"

namespace Framework::AssetManagement {

std::string_view ToString(AssetOrigin origin) {
    switch (origin) {
        case AssetOrigin::Resources: return "Resources";
        case AssetOrigin::AssetBundle: return "AssetBundle";
        case AssetOrigin::StreamingAssets: return "StreamingAssets";
        case AssetOrigin::PersistentDataPath: return "PersistentDataPath";
    }
    return "Unknown";
}

void AssetPath::SetSource(std::string source) {
    if (!source.empty()) _extension = Base::Path::GetExtension(source);
    _source = std::move(source);
}

void AssetPath::Invalidate() {
    _hasChanged = true;
    if (_bundle) _bundle->SetHasChanged(true);
}

std::string AssetPath::ToString() const {
    return Base::Format("Id : {0} / Path : {1} Origin : {2} / Parent : {3}", {_id, _source,
                        std::string(AssetManagement::ToString(_origin)), _bundleName.value_or("")});
}

}  // namespace Framework::AssetManagement
