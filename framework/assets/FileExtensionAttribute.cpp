#include "framework/assets/FileExtensionAttribute.h"

namespace Framework::AssetManagement {

std::vector<std::string> FileExtensionAttribute::Of(const TypeInfo* type) {
    if (type == nullptr) return {};
    for (const Any& a : type->GetCustomAttributes(TypeOf<FileExtensionAttribute>(), true))
        if (auto* attribute = a.TryGet<FileExtensionAttribute>()) return attribute->Extensions;
    return {};
}

}  // namespace Framework::AssetManagement
