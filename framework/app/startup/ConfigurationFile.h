#pragma once
// The configuration file of the streaming-assets folder: one JSON object whose keys are the
// record's field names. A missing key leaves the field at its default; other keys are
// ignored. This form reads the fields the start-up of data, scripts and patching uses:
// QrdBindings (each with StorageClass and Files), CompilerExcludedAssemblies,
// CompilerExcludedNamespaces, UIPrefabDirectory and UIDefaultFont.

#include <optional>
#include <string>
#include <string_view>

#include "framework/app/SystemConfiguration.h"

namespace Framework {

class ConfigurationFile {
public:
    // None (with the reason in `error`) for a text that is no JSON object or whose members
    // have the wrong kinds.
    static std::optional<SystemConfiguration> Parse(std::string_view json, std::string* error = nullptr);
};

}  // namespace Framework
