#pragma once
// Combines the meshes of its object and of the object's children for static batching, with
// the object as the batch root, once, when it starts.

#include "platform/engine/Behaviour.h"

namespace Framework::Diagnostics {

class StaticBatching : public Engine::Behaviour {
protected:
    void Start() override;
};

}  // namespace Framework::Diagnostics
