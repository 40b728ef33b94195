#pragma once
// One recovery field ready for use: the save file it reads (the first part of its path) and
// the path inside that file's JSON (the other parts), with its prefix, format and converter.
//
// A line is the prefix alone when the value is absent, else the prefix, a space and the
// value's text: the value is first converted when a converter is named (a class made from
// the value with its one-argument constructor, or else "Class.Method", a public static
// method called with the value), then formatted with the format when it is a number or a
// date, else written as its plain text. Converter classes are looked up in the type
// registry, in the framework's own module first, then in every module.

#include <memory>
#include <optional>
#include <string>

#include "core/util/Any.h"
#include "framework/save/SaveFieldReader.h"

namespace Framework::Save {

class SaveRecoveryFieldFormat {
public:
    SaveRecoveryFieldFormat(const std::string& path, std::shared_ptr<const SaveFieldReader> reader,
                            std::optional<std::string> prefix, std::optional<std::string> format,
                            std::optional<std::string> className);

    const std::string& Key() const { return _key; }
    const std::string& File() const { return _file; }

    // The line of this field for the parsed file. A path that does not fit the file, a
    // converter that cannot be found and a converter that fails are Base::Exceptions.
    std::string ToString(const Any& source) const;

private:
    Any Convert(const Any& value) const;

    std::shared_ptr<const SaveFieldReader> _reader;
    std::string _key;
    std::string _file;
    std::optional<std::string> _prefix;
    std::optional<std::string> _format;
    std::optional<std::string> _className;
};

}  // namespace Framework::Save
