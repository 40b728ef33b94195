/*
 * Leaves the conversion to JsonConfigTree and looks lists up by key; a found list is a pointer
 * into the tree, so keep the tree alive.
 */
#include "framework/user/internal/GraphTree.h"

#include "framework/util/JsonConfigTree.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Framework::User::Internal {

std::shared_ptr<ConfigTree> GraphTree(const nlohmann::json& answer) { return JsonConfigTree(answer); }

const std::vector<Any>* GraphList(const ConfigTree& tree, std::string_view key) {
    const Any* value = tree.Find(key);
    return value && value->HasValue() ? value->TryGet<std::vector<Any>>() : nullptr;
}

}  // namespace Framework::User::Internal
