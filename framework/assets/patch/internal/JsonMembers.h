#pragma once
// Reading a JSON object into a record by member names matched without regard to (ASCII)
// letter case; members the record does not name are ignored, a missing member keeps the
// record's value. When an object carries a name twice (in any cases) the last one counts.
//
// A member whose value has the wrong kind throws JsonMemberException naming the member.

#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Framework::Patch::Internal {

class JsonMemberException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class JsonMembers {
public:
    // The parsed object of the text; nothing for text that is not JSON or not an object.
    static std::optional<JsonMembers> Parse(std::string_view text, std::string* error = nullptr);

    const nlohmann::ordered_json* Find(std::string_view name) const;

    void Read(std::string_view name, bool& value) const;
    void Read(std::string_view name, std::int32_t& value) const;
    void Read(std::string_view name, float& value) const;
    void Read(std::string_view name, std::optional<std::string>& value) const;
    // An object of texts; every member replaces the map's content.
    void Read(std::string_view name, std::map<std::string, std::string>& value) const;

private:
    explicit JsonMembers(nlohmann::ordered_json object) : _object(std::move(object)) {}
    nlohmann::ordered_json _object;
};

}  // namespace Framework::Patch::Internal
