#pragma once
// A mesh: its vertices only (the runtime draws nothing). Made with AssetObject::Create.

#include <vector>

#include "platform/engine/AssetObject.h"
#include "platform/engine/Vector3.h"

namespace Engine {

class Mesh final : public AssetObject {
public:
    std::vector<Vector3> vertices;
};

}  // namespace Engine
