/*
 * Keeps a list of effects per element in one map keyed by the element's address. Lookups by path
 * and visibility go through GetParticleForElement, and adding, playing and hiding build on it. The
 * lists own the effects, and UIParticle::Recycle calls back into Forget to leave them.
 */
#include "framework/util/ui/UIParticleManager.h"

#include <algorithm>
#include <unordered_map>

namespace Framework {

namespace {

struct Entry {
    // Tells whether the address used as key still belongs to the same element; weak, so the map
    // does not keep elements alive.
    std::weak_ptr<QuorWin::QRWElement> element;
    UIParticleManager::ParticleList particles;
};

std::unordered_map<const QuorWin::QRWElement*, Entry>& ParticleMap() {
    static std::unordered_map<const QuorWin::QRWElement*, Entry> map;
    return map;
}

}  // namespace

UIParticleManager::ParticleList& UIParticleManager::GetParticleListForElement(
    const std::shared_ptr<QuorWin::QRWElement>& elt) {
    // Indexing creates a missing entry, so even a query leaves an empty list behind. A fresh entry
    // holds no element yet and is bound to this one by the check below.
    Entry& entry = ParticleMap()[elt.get()];
    // An entry of an element that is gone (its address taken by a new one) starts over.
    if (entry.element.lock() != elt) entry = Entry{elt, {}};
    return entry.particles;
}

std::shared_ptr<UIParticle> UIParticleManager::GetParticleForElement(const std::shared_ptr<QuorWin::QRWElement>& elt,
                                                                    const std::string& path, bool isVisible) {
    if (!elt) return nullptr;
    // The first match in creation order wins. An effect whose path loaded nothing counts as
    // hidden, so AddParticle hands it back instead of loading again.
    for (const auto& p : GetParticleListForElement(elt))
        if (p->particlePrefabPath() == path && p->Visible() == isVisible) return p;
    return nullptr;
}

void UIParticleManager::AddParticleForElement(const std::shared_ptr<QuorWin::QRWElement>& elt,
                                              std::shared_ptr<UIParticle> particle) {
    if (elt) GetParticleListForElement(elt).push_back(std::move(particle));
}

std::shared_ptr<UIParticle> UIParticleManager::AddParticle(const std::shared_ptr<QuorWin::QRWElement>& elt,
                                                          const std::string& path) {
    if (!elt) return nullptr;
    if (std::shared_ptr<UIParticle> hidden = GetParticleForElement(elt, path, false)) {
        hidden->SetVisible(true);
        return hidden;
    }
    std::shared_ptr<UIParticle> made = UIParticle::Create(elt, path);
    // The list holds the lasting reference; the destroy callback has just a weak one.
    AddParticleForElement(elt, made);
    return made;
}

std::shared_ptr<UIParticle> UIParticleManager::PlayParticle(const std::shared_ptr<QuorWin::QRWElement>& elt,
                                                           const std::string& path) {
    // Play is called on an effect that is already visible; otherwise AddParticle activates a
    // hidden one or makes a new one.
    if (std::shared_ptr<UIParticle> visible = GetParticleForElement(elt, path, true)) {
        visible->Play();
        return visible;
    }
    return AddParticle(elt, path);
}

void UIParticleManager::RemoveParticle(const std::shared_ptr<QuorWin::QRWElement>& elt, const std::string& path) {
    if (std::shared_ptr<UIParticle> visible = GetParticleForElement(elt, path, true)) visible->SetVisible(false);
}

void UIParticleManager::RemoveAllParticles(const std::shared_ptr<QuorWin::QRWElement>& elt) {
    if (!elt) return;
    for (const auto& p : GetParticleListForElement(elt)) p->SetVisible(false);
}

bool UIParticleManager::HasParticle(const std::shared_ptr<QuorWin::QRWElement>& elt, const std::string& path) {
    return GetParticleForElement(elt, path, true) != nullptr;
}

bool UIParticleManager::HasAnyParticle(const std::shared_ptr<QuorWin::QRWElement>& elt) {
    // Tested first because the list lookup would otherwise create an entry under the null key.
    if (!elt) return false;
    const ParticleList& list = GetParticleListForElement(elt);
    return std::any_of(list.begin(), list.end(), [](const auto& p) { return p->Visible(); });
}

void UIParticleManager::Forget(const QuorWin::QRWElement* elt, const UIParticle* particle) {
    auto it = ParticleMap().find(elt);
    if (it == ParticleMap().end()) return;
    ParticleList& list = it->second.particles;
    // Compared by identity, not by path, since an element may have several effects of one path. A
    // list that no longer holds the effect is left as it is.
    auto found = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == particle; });
    if (found == list.end()) return;
    std::shared_ptr<UIParticle> keep = *found;  // the caller runs inside this effect
    list.erase(found);
}

}  // namespace Framework
