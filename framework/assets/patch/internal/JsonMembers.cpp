/*
 * Parses a JSON object and copies single members into a caller's variables. Each Read overload
 * looks its member up with Find, returns at once when it is missing, and checks the kind before it
 * assigns, so a throw leaves the variable as it was. Null resets a text or a map but is a wrong
 * kind for a bool or a number.
 */
#include "framework/assets/patch/internal/JsonMembers.h"

#include <limits>

namespace Framework::Patch::Internal {

namespace {

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        // Folded by hand and not with tolower, so the result does not depend on the locale and
        // non-ASCII bytes must match exactly.
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

[[noreturn]] void WrongKind(std::string_view name, const char* expected) {
    throw JsonMemberException("The member '" + std::string(name) + "' is not " + expected);
}

}  // namespace

std::optional<JsonMembers> JsonMembers::Parse(std::string_view text, std::string* error) {
    // The last argument turns exceptions off: bad text gives a discarded value, tested next.
    nlohmann::ordered_json parsed = nlohmann::ordered_json::parse(text, nullptr, false);
    if (parsed.is_discarded()) {
        if (error) *error = "The text is not valid JSON";
        return std::nullopt;
    }
    if (!parsed.is_object()) {
        if (error) *error = "The text is not a JSON object";
        return std::nullopt;
    }
    return JsonMembers(std::move(parsed));
}

// Runs through all members without stopping at the first match, which makes the last duplicate
// count. The pointer refers into _object and is valid only as long as this JsonMembers is.
const nlohmann::ordered_json* JsonMembers::Find(std::string_view name) const {
    const nlohmann::ordered_json* found = nullptr;
    for (const auto& [key, value] : _object.items())
        if (SameName(key, name)) found = &value;
    return found;
}

void JsonMembers::Read(std::string_view name, bool& value) const {
    const auto* member = Find(name);
    if (!member) return;
    if (!member->is_boolean()) WrongKind(name, "true or false");
    value = member->get<bool>();
}

void JsonMembers::Read(std::string_view name, std::int32_t& value) const {
    const auto* member = Find(name);
    if (!member) return;
    // A number written with a fraction is not an integer here, so 3.0 is refused like a text.
    if (member->is_number_integer()) {
        const auto v = member->get<std::int64_t>();
        // Large unsigned values are caught before the signed test because they wrap in the 64-bit
        // conversion: 18446744073709551615 would become -1 and pass the range check below.
        if (member->is_number_unsigned() && member->get<std::uint64_t>() > std::numeric_limits<std::int32_t>::max())
            WrongKind(name, "a 32-bit integer");
        if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
            WrongKind(name, "a 32-bit integer");
        value = static_cast<std::int32_t>(v);
        return;
    }
    WrongKind(name, "an integer");
}

void JsonMembers::Read(std::string_view name, float& value) const {
    const auto* member = Find(name);
    if (!member) return;
    if (!member->is_number()) WrongKind(name, "a number");
    value = member->get<float>();
}

void JsonMembers::Read(std::string_view name, std::optional<std::string>& value) const {
    const auto* member = Find(name);
    if (!member) return;
    if (member->is_null()) {
        value.reset();
        return;
    }
    if (!member->is_string()) WrongKind(name, "a text");
    value = member->get<std::string>();
}

void JsonMembers::Read(std::string_view name, std::map<std::string, std::string>& value) const {
    const auto* member = Find(name);
    if (!member) return;
    if (member->is_null()) {
        value.clear();
        return;
    }
    if (!member->is_object()) WrongKind(name, "an object");
    // Filled apart and moved in at the end, so a wrong member halfway leaves the caller's map
    // unchanged. Keys inside this object keep their letter case.
    std::map<std::string, std::string> read;
    for (const auto& [key, text] : member->items()) {
        if (!text.is_string()) WrongKind(key, "a text");
        read[key] = text.get<std::string>();
    }
    value = std::move(read);
}

}  // namespace Framework::Patch::Internal
