#pragma once
// The JSON form of save objects, read from the type registry.
//
// An object (a save object, or any registered class inside one) is a JSON object of its
// public instance fields and properties that have a getter (for writing) or a setter (for
// reading), in registration order, the class's own first, then those of its bases; a name
// met again further down the bases is the derived class's. A member is written under its
// JSON name (TypeBuilder::JsonName) or its own name; members marked TypeBuilder::JsonIgnore
// are left out. Values:
// - numbers and flags as JSON numbers and booleans; texts as strings; enumerations by
//   their number; dates as ISO 8601 text in their kind (FormatIsoDateTimeWithKind:
//   "2024-07-01T12:30:05.123Z", a local date with its offset, an unspecified one without);
// - lists and arrays as arrays; maps as objects keyed by the key's text;
// - other registered classes as nested objects of the same form, by their run-time type.
// Members that are absent, or equal to their type's default (0, false, the zero date), are
// not written; map entries and list elements always are. A member, element or entry that
// refers to an object being written further up is left out (reference loops are ignored).
//
// Reading makes the object with its parameterless constructor (a save object is therefore
// unbound and records nothing), then writes each member present and not null through its
// setter; others keep what the constructor gave them. Unknown members are skipped.
//
//   std::string text = SaveDataJson::Serialize(Any(timer));
//   std::shared_ptr<GameTimer> again = SaveDataJson::Deserialize<GameTimer>(text);

#include <memory>
#include <string>
#include <string_view>

#include "core/util/Any.h"
#include "framework/util/JsonConverter.h"

namespace Framework::Save {

class SaveDataJson {
public:
    // The deepest nesting of arrays and objects read or written; deeper data is an error.
    static constexpr int MaxDepth = 64;

    // The value's JSON tree; a value without a JSON form raises JsonException.
    static Json ToJson(const Any& value);
    // A value of `type` read from the tree (absent for null); a tree that does not fit the
    // type raises JsonException.
    static Any FromJson(const Json& json, const TypeInfo* type);

    // The tree of a JSON text; a text that is not JSON, or nested deeper than MaxDepth,
    // raises JsonException.
    static Json Parse(std::string_view text);

    // Compact JSON text; raises as ToJson (and as the JSON library does for a text that is
    // not UTF-8).
    static std::string Serialize(const Any& value);
    // The same text appended to `out`, written as the value is walked: no tree is made, so
    // nothing is allocated beyond the room `out` needs and what reading the members costs
    // (a map whose keys are not texts goes through a tree). On a failure `out` keeps what
    // it held before.
    static void AppendText(std::string& out, const Any& value);
    // The value read from the text; on any failure it is logged with the intro "From type
    // <type>" and the result is absent.
    static Any Deserialize(std::string_view text, const TypeInfo* type);
    template <class T>
    static std::shared_ptr<T> Deserialize(std::string_view text) {
        Any value = Deserialize(text, TypeOf<T>());
        return value.HasValue() ? value.AsShared<T>() : nullptr;
    }
};

}  // namespace Framework::Save
