#pragma once
// The configuration file of the streaming-assets folder: one JSON object whose keys are the
// record's field names ("UITemplateDirectory" also names UIPrefabDirectory). A missing key, or
// one whose value is null, leaves the field at its default; keys of no field are ignored.
// "UIProjectScreenSize" is an object with the numbers "x" and "y"; "QrdBindings" a list of
// objects with the text "StorageClass" and the list of texts "Files"; "LogConfig" a list of
// objects with the texts "Id", "Name", "Color" and the boolean "Enabled".
//
// A text that is no JSON object, or a known key of the wrong kind, makes the whole file
// invalid: no record, and the error names the key by its path ("QrdBindings[1].Files").
// The secrets of outside services (the attribution secret's parts, the crash reporter's
// secret, the save pass-phrase complements) are never taken from the file: a key of theirs
// is ignored and named, never with its value, in `ignoredSecrets`.

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "framework/app/SystemConfiguration.h"

namespace Framework {

class ConfigurationFile {
public:
    struct Error {
        // The key's path from the root; empty when the text itself is at fault.
        std::string Key;
        std::string Reason;
    };
    struct Parsed {
        SystemConfiguration Config;
        // The secret keys the file carried (and that were ignored), in the file's order.
        std::vector<std::string> IgnoredSecrets;
    };

    static std::variant<Parsed, Error> Read(std::string_view json);

    // The record, or none (with "<key>: <reason>" in `error`) for an invalid file.
    static std::optional<SystemConfiguration> Parse(std::string_view json, std::string* error = nullptr);
};

}  // namespace Framework
