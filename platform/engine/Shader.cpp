#include "platform/engine/Shader.h"

#include "platform/engine/internal/State.h"

namespace Engine {

Shader::Shader(std::string name, std::vector<Pass> passes) : _passes(std::move(passes)) { SetName(std::move(name)); }

Shader* Shader::Find(std::string_view name) {
    for (SlotId id : Internal::State().objects.Ids()) {
        auto* shader = dynamic_cast<Shader*>(ResolveObject(id));
        if (shader != nullptr && !shader->IsDestroyScheduled() && shader->name() == name) return shader;
    }
    return nullptr;
}

const Shader::Pass* Shader::pass(int index) const {
    if (index < 0 || index >= passCount()) return nullptr;
    return &_passes[static_cast<std::size_t>(index)];
}

}  // namespace Engine
