/*
 * Implements lookup by name, pass access and tags that can be inherited along a chain of fallback
 * shaders. Find scans the program's live object table, so shaders need no registry of their own.
 * The fallback is kept as a handle rather than a raw pointer, and GetTag follows it from shader to
 * shader.
 */
#include "platform/engine/Shader.h"

#include "platform/engine/internal/State.h"

namespace Engine {

Shader::Shader(std::string name, std::vector<Pass> passes) : _passes(std::move(passes)) { SetName(std::move(name)); }

Shader* Shader::Find(std::string_view name) {
    for (SlotId id : Internal::State().objects.Ids()) {
        auto* shader = dynamic_cast<Shader*>(ResolveObject(id));
        // A shader already scheduled for destruction is passed over, so a later one with the same
        // name can be found.
        if (shader != nullptr && !shader->IsDestroyScheduled() && shader->name() == name) return shader;
    }
    return nullptr;
}

const Shader::Pass* Shader::pass(int index) const {
    if (index < 0 || index >= passCount()) return nullptr;
    return &_passes[static_cast<std::size_t>(index)];
}

Shader* Shader::fallback() const { return static_cast<Shader*>(_fallback.Get()); }

void Shader::SetFallback(const Shader* value) { _fallback = Handle<AssetObject>(value); }

void Shader::SetTag(std::string_view tag, std::string value) {
    for (auto it = _tags.begin(); it != _tags.end(); ++it)
        if (it->first == tag) {
            // Removing here keeps empty values out of the list, so GetTag goes on to the fallback
            // instead of stopping at an empty tag.
            if (value.empty())
                _tags.erase(it);
            else
                it->second = std::move(value);
            return;
        }
    if (!value.empty()) _tags.emplace_back(std::string(tag), std::move(value));
}

std::string Shader::GetTag(std::string_view tag, bool searchFallbacks) const {
    std::vector<const Shader*> seen;
    for (const Shader* s = this; s != nullptr; s = searchFallbacks ? s->fallback() : nullptr) {
        // Ends a looping chain: with A falling back to B and B to A, the second visit to A returns
        // empty.
        for (const Shader* earlier : seen)
            if (earlier == s) return {};
        seen.push_back(s);
        for (const auto& [key, value] : s->_tags)
            if (key == tag) return value;
    }
    return {};
}

}  // namespace Engine
