#pragma once
// A decoded JSON object as a configuration tree, for the path readers of ContainerHelper:
// objects become nested trees, arrays lists of values (std::vector<Any>), texts, numbers
// (std::int64_t or double) and booleans their values; null is left out.

#include <memory>

#include <nlohmann/json.hpp>

#include "core/util/ContainerHelper.h"

namespace Framework {

// None unless the value is a JSON object.
std::shared_ptr<ConfigTree> JsonConfigTree(const nlohmann::json& object);

}  // namespace Framework
