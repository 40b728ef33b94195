#include "framework/user/internal/GraphTree.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Framework::User::Internal {

namespace {

Any ValueOf(const nlohmann::json& value) {
    switch (value.type()) {
        case nlohmann::json::value_t::object: return Any(GraphTree(value));
        case nlohmann::json::value_t::array: {
            auto list = std::make_shared<std::vector<Any>>();
            for (const nlohmann::json& item : value) list->push_back(ValueOf(item));
            return Any(list);
        }
        case nlohmann::json::value_t::string: return Any(value.get<std::string>());
        case nlohmann::json::value_t::boolean: return Any(value.get<bool>());
        case nlohmann::json::value_t::number_integer: return Any(value.get<std::int64_t>());
        case nlohmann::json::value_t::number_unsigned: return Any(static_cast<std::int64_t>(value.get<std::uint64_t>()));
        case nlohmann::json::value_t::number_float: return Any(value.get<double>());
        default: return Any();
    }
}

}  // namespace

std::shared_ptr<ConfigTree> GraphTree(const nlohmann::json& answer) {
    if (!answer.is_object()) return nullptr;
    auto tree = std::make_shared<ConfigTree>();
    for (const auto& [key, value] : answer.items()) {
        Any converted = ValueOf(value);
        if (converted.HasValue()) tree->Set(key, std::move(converted));
    }
    return tree;
}

const std::vector<Any>* GraphList(const ConfigTree& tree, std::string_view key) {
    const Any* value = tree.Find(key);
    return value && value->HasValue() ? value->TryGet<std::vector<Any>>() : nullptr;
}

}  // namespace Framework::User::Internal
