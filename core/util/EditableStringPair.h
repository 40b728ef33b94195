#pragma once
// A name and value pair of texts, and the conversion of an array of such pairs into a
// dictionary. Both fields start absent.

#include <memory>
#include <optional>
#include <string>

#include "core/util/Array.h"
#include "core/util/Dictionary.h"
#include "core/util/Registration.h"
#include "platform/base/Exception.h"

namespace Framework {

class EditableStringPair {
public:
    std::optional<std::string> Name;
    std::optional<std::string> Value;

    static void Reflect(TypeBuilder<EditableStringPair>& t) {
        t.Name("Framework", "EditableStringPair")
            .Field("Name", &EditableStringPair::Name)
            .Field("Value", &EditableStringPair::Value);
    }
};

class EditableStringPairExtension {
public:
    // Each pair in array order adds its Name as key and its Value as value; an absent
    // array gives an empty dictionary. A Name that occurs twice is an ArgumentException, an
    // absent Name an ArgumentNullException ("key"), an absent element a
    // NullReferenceException.
    static Dictionary<std::string, std::optional<std::string>> ToDictionary(
        const Array<std::shared_ptr<EditableStringPair>>* array) {
        Dictionary<std::string, std::optional<std::string>> out;
        if (!array) return out;
        for (const auto& pair : *array) {
            if (!pair) throw Base::NullReferenceException();
            if (!pair->Name) throw Base::ArgumentNullException("key");
            out.Add(*pair->Name, pair->Value);
        }
        return out;
    }
};

}  // namespace Framework
