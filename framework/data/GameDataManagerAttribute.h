#pragma once
// On a manager class (once, not inherited by subclasses): the data files of its records, as
// relative asset paths with the source extension ".qrd" ("Data/Sounds.qrd"): one file,
// further files, and a folder below the streaming-assets root whose files all belong to it.

#include <optional>
#include <string>
#include <vector>

#include "core/util/Attribute.h"
#include "core/util/Registration.h"
#include "framework/data/TypeInstance.h"

namespace Framework::Data {

class GameDataManagerAttribute : public Attribute {
public:
    GameDataManagerAttribute() = default;
    explicit GameDataManagerAttribute(std::string file) : File(std::move(file)) {}

    std::optional<std::string> File;
    std::optional<std::vector<std::string>> Files;
    std::optional<std::string> Directory;

    // `File`, then each entry of `Files`, then every file directly inside
    // streamingAssetsDir/Directory (no subfolders, no ".meta" files) as a path relative to
    // streamingAssetsDir with "/" separators; each without its extension unless
    // `getExtension`. A failure on the way (a missing folder) is logged and the list built
    // so far returned.
    std::vector<std::string> ResolveDataPath(bool getExtension, const std::string& streamingAssetsDir) const;

    static void Reflect(TypeBuilder<GameDataManagerAttribute>& t);
};

}  // namespace Framework::Data

CELLBLOCK_EXTERN_TYPE(::Framework::Data::GameDataManagerAttribute)
