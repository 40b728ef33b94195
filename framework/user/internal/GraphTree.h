#pragma once
// A decoded Graph answer as a configuration tree, for the path readers of ContainerHelper:
// objects become nested trees, arrays lists of values (std::vector<Any>), texts, numbers
// (std::int64_t or double) and flags their values; null is left out.

#include <memory>

#include <nlohmann/json.hpp>

#include "core/util/ContainerHelper.h"

namespace Framework::User::Internal {

// None unless the answer is a JSON object.
std::shared_ptr<ConfigTree> GraphTree(const nlohmann::json& answer);

// The list under the key of the tree; nullptr when there is none.
const std::vector<Any>* GraphList(const ConfigTree& tree, std::string_view key);

}  // namespace Framework::User::Internal
