/*
 * Keeps one process-wide table from a scene object's slot id to the element linked with it. Link
 * stores or replaces an entry, Find locks its weak reference, and Unlink removes it only for the
 * element it names. No lock guards the table, so callers must not use it from several threads at
 * once.
 */
#include "framework/ui/toolkit/elements/internal/ElementLinks.h"

#include <cstdint>
#include <unordered_map>

namespace Framework::QuorWin::Internal {

namespace {

struct Entry {
    const QRWElement* element;
    std::weak_ptr<QRWElement> weak;
};

std::unordered_map<std::uint64_t, Entry>& Links() {
    static std::unordered_map<std::uint64_t, Entry> links = [] {
        std::unordered_map<std::uint64_t, Entry> m;
        m.reserve(500);
        return m;
    }();
    return links;
}

std::uint64_t Key(const Engine::GameObject* o) {
    const Engine::SlotId id = o->Id();
    // Index 3 with generation 2 gives 0x0000000300000002, so a reused slot with a new generation
    // misses the old entry.
    return (static_cast<std::uint64_t>(id.index) << 32) | id.generation;
}

}  // namespace

void ElementLinks::Link(const Engine::GameObject* sceneObject, std::weak_ptr<QRWElement> element) {
    if (!sceneObject) return;
    // The raw address is kept only for comparison; Unlink can still match it after the weak
    // reference has expired.
    const QRWElement* raw = element.lock().get();
    Links()[Key(sceneObject)] = {raw, std::move(element)};
}

void ElementLinks::Unlink(const Engine::GameObject* sceneObject, const QRWElement* element) {
    if (!sceneObject) return;
    auto it = Links().find(Key(sceneObject));
    if (it != Links().end() && it->second.element == element) Links().erase(it);
}

std::shared_ptr<QRWElement> ElementLinks::Find(const Engine::GameObject* sceneObject) {
    if (!sceneObject) return nullptr;
    auto it = Links().find(Key(sceneObject));
    return it == Links().end() ? nullptr : it->second.weak.lock();
}

std::size_t ElementLinks::Count() { return Links().size(); }

}  // namespace Framework::QuorWin::Internal
