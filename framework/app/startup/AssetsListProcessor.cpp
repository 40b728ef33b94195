/*
 * Decodes a JSON asset list into an AssetsList and holds the reflection of both types. Process
 * fills a fresh list and returns it only when every check has passed; a failed check throws a
 * FormatException with the asset's id, so no half-filled list gets out.
 */
#include "framework/app/startup/AssetsListProcessor.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "framework/app/startup/AssetsList.h"
#include "framework/assets/FileExtensionAttribute.h"
#include "framework/assets/ProcessorHelper.h"
#include "platform/base/Exception.h"

namespace Framework {

void AssetsList::Reflect(TypeBuilder<AssetsList>& t) {
    t.Name("Framework", "AssetsList").Constructor<>().Field("Assets", &AssetsList::Assets);
}

Any AssetsListProcessor::Process(const std::string& id, const Any& source) {
    const std::string text = AssetManagement::ProcessorHelper::GetText(source);
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    // With exceptions off, parse returns a discarded value for broken text; that is no object
    // either, so this one test covers both cases.
    if (!root.is_object()) throw Base::FormatException("The asset list " + id + " is not a JSON object");
    auto list = std::make_shared<AssetsList>();
    // No "Assets" key, or null under it, gives an empty list and not a failure.
    if (const auto assets = root.find("Assets"); assets != root.end() && !assets->is_null()) {
        if (!assets->is_object()) throw Base::FormatException("The asset list " + id + " has no map of assets");
        for (const auto& [key, value] : assets->items()) {
            if (!value.is_string()) throw Base::FormatException("The asset list " + id + " maps " + key + " to no text");
            list->Assets[key] = value.get<std::string>();
        }
    }
    return Any::Shared(list);
}

void AssetsListProcessor::Reflect(TypeBuilder<AssetsListProcessor>& t) {
    t.Name("Framework", "AssetsListProcessor")
        .Implements<AssetManagement::IAssetProcessor>()
        .Constructor<>()
        .TypeAttribute(AssetManagement::FileExtensionAttribute::Make({".assets"}));
}

}  // namespace Framework

CELLBLOCK_INSTANTIATE_TYPE(::Framework::AssetsList)
CELLBLOCK_INSTANTIATE_TYPE(::Framework::AssetsListProcessor)
