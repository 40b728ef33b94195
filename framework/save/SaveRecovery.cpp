/*
 * Turns configured fields into lines of text. Initialize builds the fields, RequiredFiles tells
 * which files to load, and GetFields formats each field against its parsed file. The fields share
 * one JSON reader.
 */
#include "framework/save/SaveRecovery.h"

#include "core/Log.h"
#include "platform/base/Exception.h"

namespace Framework::Save {

SaveRecovery::SaveRecovery() : _reader(std::make_shared<JsonFieldReader>()) {}

void SaveRecovery::Initialize(std::optional<std::span<const SaveRecoveryFormatParameter>> parameters) {
    if (!parameters) return;
    for (const SaveRecoveryFormatParameter& p : *parameters)
        _fieldFormat.emplace_back(p.Path, _reader, p.Prefix, p.Format, p.ClassName);
}

std::set<std::string> SaveRecovery::RequiredFiles() const {
    std::set<std::string> files;
    // The set merges repeats: two fields of "UserData" yield one "UserData.dat".
    for (const SaveRecoveryFieldFormat& field : _fieldFormat) files.insert(field.File() + ".dat");
    return files;
}

std::vector<std::string> SaveRecovery::GetFields(const std::map<std::string, Json>& files) const {
    std::vector<std::string> lines;
    for (const SaveRecoveryFieldFormat& field : _fieldFormat) {
        auto it = files.find(field.File());
        if (it == files.end()) continue;
        // Caught per field, so a bad path or converter costs only its own line and the later
        // fields still get theirs.
        try {
            lines.push_back(field.ToString(Any::Ref(&it->second)));
        } catch (const Base::Exception& e) {
            Log::ExceptionCategory("Save", e, "Recovery field {0}.{1}", field.File(), field.Key());
        }
    }
    return lines;
}

}  // namespace Framework::Save
