#pragma once
// Synchronous loads of the bundle code: the asset manager's GetAsset, with a failure (or no
// asset manager) logged and given as none.

#include <string>

#include "core/util/Any.h"

namespace Framework::Patch::Internal {

Any LoadBundleAsset(const std::string& id);

}  // namespace Framework::Patch::Internal
