#pragma once
// The recovery fields: chosen values of the save files shown as short lines of text. The
// save manager fills it at start-up; a caller reads the files it needs (RequiredFiles),
// parses each as JSON and asks for the lines (GetFields).

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "framework/save/JsonFieldReader.h"
#include "framework/save/SaveRecoveryFieldFormat.h"
#include "framework/save/SaveRecoveryFormatParameter.h"
#include "framework/util/JsonConverter.h"

namespace Framework::Save {

class SaveRecovery {
public:
    SaveRecovery();

    // Appends one field per parameter, in order; none does nothing.
    void Initialize(std::optional<std::span<const SaveRecoveryFormatParameter>> parameters);
    // The fields' file names with ".dat".
    std::set<std::string> RequiredFiles() const;
    // The line of each field, in order, whose file (without extension) is in the map. A field
    // whose path or converter does not fit its file is logged under "Save" and left out.
    std::vector<std::string> GetFields(const std::map<std::string, Json>& files) const;

    const std::vector<SaveRecoveryFieldFormat>& FieldFormats() const { return _fieldFormat; }

private:
    std::vector<SaveRecoveryFieldFormat> _fieldFormat;
    std::shared_ptr<const JsonFieldReader> _reader;
};

}  // namespace Framework::Save
