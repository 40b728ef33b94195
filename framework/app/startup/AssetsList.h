#pragma once
// A list of asset ids and their paths, read from an ".assets" file.

#include <map>
#include <string>

#include "framework/data/TypeInstance.h"

namespace Framework {

class AssetsList {
public:
    std::map<std::string, std::string> Assets;

    static void Reflect(TypeBuilder<AssetsList>& t);
};

}  // namespace Framework

CELLBLOCK_EXTERN_TYPE(::Framework::AssetsList)
