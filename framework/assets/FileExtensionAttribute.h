#pragma once
// The extensions a processor class serves, each with its leading dot, declared once in the
// class's registration:
//
//   t.TypeAttribute(FileExtensionAttribute::Make({".png", ".jpg"}));

#include <memory>
#include <string>
#include <vector>

#include "core/util/Any.h"
#include "core/util/Attribute.h"
#include "core/util/Registration.h"

namespace Framework::AssetManagement {

class FileExtensionAttribute final : public Attribute {
public:
    explicit FileExtensionAttribute(std::vector<std::string> extensions) : Extensions(std::move(extensions)) {}
    std::vector<std::string> Extensions;

    static Any Make(std::vector<std::string> extensions) {
        return Any(std::make_shared<FileExtensionAttribute>(std::move(extensions)));
    }
    // The extensions a registered class declares; none for a class without the attribute.
    static std::vector<std::string> Of(const TypeInfo* type);

    static void Reflect(TypeBuilder<FileExtensionAttribute>& t) {
        t.Name("Framework.AssetManagement", "FileExtensionAttribute").Base<Attribute>().Sealed();
    }
};

}  // namespace Framework::AssetManagement
