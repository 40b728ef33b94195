/*
 * Holds the parts of the JSON helpers that do not depend on the caller's type: the shared
 * settings, filtering of trees, path lookup, merging and file text. The templates in the header
 * convert values to and from trees and call these functions around that step. Library errors
 * become JsonException only inside `Guarded`, while file errors keep their own exception type.
 */
#include "framework/util/JsonUtils.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "framework/util/IOUtils.h"
#include "platform/base/File.h"

namespace Framework {

namespace {

// Empty strings, arrays and objects do not count as defaults, so they are still written.
bool IsDefaultValue(const Json& value) {
    switch (value.type()) {
        case Json::value_t::null:
            return true;
        case Json::value_t::boolean:
            return !value.get<bool>();
        case Json::value_t::number_integer:
            return value.get<std::int64_t>() == 0;
        case Json::value_t::number_unsigned:
            return value.get<std::uint64_t>() == 0;
        case Json::value_t::number_float:
            return value.get<double>() == 0.0;
        default:
            return false;
    }
}

// Removes the object members the predicate picks, at every depth (array elements stay).
template <class Drop>
void Strip(Json& node, const Drop& drop) {
    if (node.is_object()) {
        for (auto it = node.begin(); it != node.end();) {
            // Children are stripped before their parent is tested, but an object emptied this way
            // is kept: with the write defaults, {"a":{"b":0}} becomes {"a":{}}.
            Strip(it.value(), drop);
            if (drop(it.value())) {
                it = node.erase(it);
            } else {
                ++it;
            }
        }
    } else if (node.is_array()) {
        for (Json& element : node) Strip(element, drop);
    }
}

[[noreturn]] void ThrowFileError(const char* what, std::string_view path, int error) {
    throw std::filesystem::filesystem_error(what, std::filesystem::path(std::string(path)),
                                            std::error_code(error, std::generic_category()));
}

}  // namespace

JsonSerializerSettings& JsonUtils::jsonSettings() {
    static JsonSerializerSettings settings;
    return settings;
}

const std::vector<const JsonConverter*>& JsonUtils::engineConverters() {
    static const Vector2Converter<> vector2;
    static const Vector3Converter<> vector3;
    static const std::vector<const JsonConverter*> converters{&vector2, &vector3};
    return converters;
}

Json JsonUtils::ApplyWriteSettings(Json tree) {
    const JsonSerializerSettings& s = jsonSettings();
    // Only members are tested, never the root, so serialising a bare 0 still gives "0".
    Strip(tree, [&](const Json& v) {
        return (s.ignoreNullValues && v.is_null()) || (s.ignoreDefaultValues && IsDefaultValue(v));
    });
    return tree;
}

Json JsonUtils::ApplyReadSettings(Json tree) {
    if (jsonSettings().ignoreNullValues) Strip(tree, [](const Json& v) { return v.is_null(); });
    return tree;
}

Json JsonUtils::PreparePathParsing(std::string_view json) {
    Json tree = Guarded([&] { return Json::parse(json); });
    if (!tree.is_object()) throw JsonException("The JSON text is not an object.");
    return tree;
}

// Takes one name per round: for "a/b" it finds "a", moves `start` to 2, then returns the value of
// "b". A null anywhere on the path counts as not found. The result points into `tree`, so it is
// valid only while that tree lives unchanged.
const Json* JsonUtils::FindPath(const Json* tree, std::string_view path) {
    const Json* node = tree;
    std::size_t start = 0;
    for (;;) {
        if (node == nullptr || !node->is_object()) return nullptr;
        const std::size_t slash = path.find(separators, start);
        const std::string name(path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start));
        const auto it = node->find(name);
        if (it == node->end() || it->is_null()) return nullptr;
        if (slash == std::string_view::npos) return &*it;
        node = &*it;
        start = slash + separators.size();
    }
}

std::string JsonUtils::TokenText(const Json& token) {
    return token.is_string() ? token.get<std::string>() : token.dump();
}

// Objects are merged member by member, while anything else, arrays included, is replaced whole:
// {"a":{"x":1,"y":2}} patched with {"a":{"x":5}} gives {"a":{"x":5,"y":2}}.
void JsonUtils::Merge(Json& target, const Json& patch) {
    if (!target.is_object() || !patch.is_object()) {
        target = patch;
        return;
    }
    for (auto it = patch.begin(); it != patch.end(); ++it) {
        const auto existing = target.find(it.key());
        if (existing != target.end() && existing->is_object() && it->is_object()) {
            Merge(*existing, *it);
        } else {
            target[it.key()] = *it;
        }
    }
}

std::string JsonUtils::ReadText(std::string_view path) {
    std::optional<std::string> text = Base::File::ReadAllText(path);
    // The read reports no cause, so the error code is picked afterwards: a file that exists gives
    // an I/O error, otherwise "no such file".
    if (!text) ThrowFileError("cannot read the file", path, Base::File::Exists(path) ? EIO : ENOENT);
    return std::move(*text);
}

void JsonUtils::WriteText(std::string_view path, const std::string& text) {
    IOUtils::WriteFile(path, std::string_view(text));
}

}  // namespace Framework
