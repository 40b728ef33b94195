#pragma once
// The kind of a package.

#include <cstdint>

#include "core/util/Registration.h"

namespace Framework::Data {

enum class PackageType : std::int32_t { Hotfix = 0, Content = 1 };

}  // namespace Framework::Data

template <>
struct Framework::TypeDescription<Framework::Data::PackageType> {
    static void Describe(TypeBuilder<Framework::Data::PackageType>& t) {
        t.Name("Framework.Data", "PackageType")
            .Value("Hotfix", Framework::Data::PackageType::Hotfix)
            .Value("Content", Framework::Data::PackageType::Content);
    }
};
