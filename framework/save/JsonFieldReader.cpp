/*
 * Walks a dotted path down a parsed JSON tree and converts the value it ends on. Read splits the
 * path, Step descends one level for each part, with Index for arrays, and Plain converts the
 * result. The walk follows pointers into the source tree, so no subtree is copied on the way.
 */
#include "framework/save/JsonFieldReader.h"

#include <cstddef>
#include <string_view>

#include "framework/util/IsoDateTime.h"
#include "framework/util/JsonConverter.h"
#include "platform/base/Exception.h"

namespace Framework::Save {

namespace {

std::optional<std::size_t> Index(std::string_view part) {
    // Nine digits at most keep the sum below 1,000,000,000, so it cannot overflow even a 32-bit
    // size_t.
    if (part.empty() || part.size() > 9) return std::nullopt;
    std::size_t value = 0;
    for (char c : part) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + static_cast<std::size_t>(c - '0');
    }
    return value;
}

const Json* Step(const Json& node, std::string_view part) {
    // The node decides how the part is read: "0" is a member name on an object and an index on an
    // array.
    if (node.is_object()) {
        auto it = node.find(std::string(part));
        return it == node.end() ? nullptr : &*it;
    }
    if (node.is_array()) {
        std::optional<std::size_t> index = Index(part);
        return index && *index < node.size() ? &node[*index] : nullptr;
    }
    return nullptr;
}

Any Plain(const Json& value) {
    switch (value.type()) {
        case Json::value_t::null:
        case Json::value_t::discarded:
            return {};
        case Json::value_t::boolean:
            return Any(value.get<bool>());
        case Json::value_t::number_integer:
            return Any(value.get<std::int64_t>());
        case Json::value_t::number_unsigned: {
            const std::uint64_t number = value.get<std::uint64_t>();
            // The parser stores non-negative integers as unsigned, so 5 comes through here and -5
            // through the case above. Beyond INT64_MAX a double is used, which may round.
            if (number <= static_cast<std::uint64_t>(INT64_MAX)) return Any(static_cast<std::int64_t>(number));
            return Any(static_cast<double>(number));
        }
        case Json::value_t::number_float:
            return Any(value.get<double>());
        case Json::value_t::string: {
            const std::string& text = value.get_ref<const std::string&>();
            if (std::optional<Base::DateTime> date = ParseIsoDateTimeWithKind(text)) return Any(*date);
            return Any(text);
        }
        default:
            return Any(value);
    }
}

}  // namespace

Any JsonFieldReader::Read(const Any& source, const std::string& path) const {
    if (!source.HasValue()) return {};
    const Json* node = source.TryGet<Json>();
    if (!node) throw Base::InvalidCastException("A JSON field is read from a JSON tree, not from " + source.Type()->ToString());
    std::string_view rest = path;
    // For "items.2.name" the parts are "items", "2" and "name"; the last has no dot, so substr
    // takes all that is left.
    while (true) {
        const std::size_t dot = rest.find('.');
        const std::string_view part = rest.substr(0, dot);
        node = Step(*node, part);
        if (!node) throw Base::ArgumentException("No value at '" + path + "' (part '" + std::string(part) + "')", "path");
        if (dot == std::string_view::npos) break;
        rest.remove_prefix(dot + 1);
    }
    return Plain(*node);
}

}  // namespace Framework::Save
