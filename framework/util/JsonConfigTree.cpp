/*
 * Converts a parsed JSON object into a configuration tree by mutual recursion: the tree builder
 * hands each member to the value converter, which calls the builder again for nested objects and
 * itself for array elements.
 */
#include "framework/util/JsonConfigTree.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Framework {

namespace {

Any JsonConfigTreeValue(const nlohmann::json& value) {
    switch (value.type()) {
        case nlohmann::json::value_t::object: return Any(JsonConfigTree(value));
        case nlohmann::json::value_t::array: {
            auto list = std::make_shared<std::vector<Any>>();
            // A null element is still added, as an empty `Any`, so later elements keep their
            // positions; only object members drop nulls.
            for (const nlohmann::json& item : value) list->push_back(JsonConfigTreeValue(item));
            return Any(list);
        }
        case nlohmann::json::value_t::string: return Any(value.get<std::string>());
        case nlohmann::json::value_t::boolean: return Any(value.get<bool>());
        case nlohmann::json::value_t::number_integer: return Any(value.get<std::int64_t>());
        // The library stores parsed non-negative integers as unsigned, so the cast gives readers a
        // single integer type.
        case nlohmann::json::value_t::number_unsigned: return Any(static_cast<std::int64_t>(value.get<std::uint64_t>()));
        case nlohmann::json::value_t::number_float: return Any(value.get<double>());
        default: return Any();
    }
}

}  // namespace

std::shared_ptr<ConfigTree> JsonConfigTree(const nlohmann::json& object) {
    if (!object.is_object()) return nullptr;
    auto tree = std::make_shared<ConfigTree>();
    for (const auto& [key, value] : object.items()) {
        Any converted = JsonConfigTreeValue(value);
        if (converted.HasValue()) tree->Set(key, std::move(converted));
    }
    return tree;
}

}  // namespace Framework
