/*
 * Reconciles scene objects with the entities that the default runner's frame presents. Refresh
 * asks the walk for the current list, marks matching views as seen, makes absent ones through
 * Create and then sweeps out the unmarked. The views sit in a vector sorted by key, which Find
 * searches by halving. One shared state holds views, walk and factories; without a registered walk
 * a refresh removes all views.
 */
#include "platform/sim_engine/EntityViews.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/engine/Object.h"
#include "platform/sim/Runner.h"
#include "platform/sim_engine/EntityLink.h"

namespace Lockstep {

EntityViews& EntityViews::State() {
    static EntityViews state;
    return state;
}

void EntityViews::RegisterWalk(Walk walk) { State()._walk = std::move(walk); }

void EntityViews::RegisterFactory(int32_t entityType, ViewFactory factory) {
    State()._factories[entityType] = std::move(factory);
}

void EntityViews::Clear() {
    EntityViews& s = State();
    s._walk = nullptr;
    s._factories.clear();
    s._views.clear();
    s._runnerStart = 0;
}

void EntityViews::DestroyAll() {
    EntityViews& s = State();
    for (auto& [key, view] : s._views)
        if (Engine::GameObject* object = view.Object.Get()) Engine::Object::Destroy(object);
    s._views.clear();
    s._runnerStart = 0;
}

void EntityViews::Refresh() {
    EntityViews& s = State();
    Runner* runner = Runner::Default();
    const FrameBase* frame = runner != nullptr ? runner->CurrentFrame() : nullptr;
    if (frame == nullptr || !s._walk) {
        DestroyAll();
        return;
    }
    // Another run can reuse the same index and version, which the comparison below would take for
    // a match; the start number tells the runs apart.
    if (runner->StartNumber() != s._runnerStart) {
        DestroyAll();
        s._runnerStart = runner->StartNumber();
    }
    s._presented.clear();
    s._walk(*frame, s._presented);
    // Marks left from the previous refresh are dropped first, or departed entities would survive
    // the sweep.
    for (auto& [key, view] : s._views) view.Seen = false;
    for (const PresentedEntity& presented : s._presented) {
        // The key leaves out the version, so a reused slot is found here and then told apart by
        // the full reference.
        auto found = s.FindExact(Key(presented.Entity));
        if (found != s._views.end()) {
            View& view = found->second;
            if (view.Entity == presented.Entity && view.Object.IsAlive()) {
                view.Seen = true;
                continue;
            }
            // A new version in the slot, or an object destroyed from outside: a new view.
            if (Engine::GameObject* old = view.Object.Get()) Engine::Object::Destroy(old);
            s._views.erase(found);
        }
        s.Create(*frame, presented);
    }
    // Compacts in one pass: seen views move down over dropped ones, which keeps the key order.
    // With seen, unseen, seen, the third entry moves to the second place and one entry is erased
    // at the end.
    auto kept = s._views.begin();
    for (auto it = s._views.begin(); it != s._views.end(); ++it) {
        if (it->second.Seen) {
            if (kept != it) *kept = std::move(*it);
            ++kept;
            continue;
        }
        if (Engine::GameObject* object = it->second.Object.Get()) Engine::Object::Destroy(object);
    }
    s._views.erase(kept, s._views.end());
}

// The kind fills the key's high half, so kind 1 index 9 sorts before kind 2 index 0.
std::vector<EntityViews::Entry>::iterator EntityViews::Find(uint64_t key) {
    return std::lower_bound(_views.begin(), _views.end(), key,
                            [](const Entry& entry, uint64_t wanted) { return entry.first < wanted; });
}

std::vector<EntityViews::Entry>::iterator EntityViews::FindExact(uint64_t key) {
    auto found = Find(key);
    return found != _views.end() && found->first == key ? found : _views.end();
}

void EntityViews::Create(const FrameBase& frame, const PresentedEntity& presented) {
    auto factory = _factories.find(presented.Entity.Type);
    if (factory == _factories.end()) return;
    Engine::GameObject* object = Engine::GameObject::Create("Entity " + std::to_string(presented.Entity.Type) + ":" +
                                                            std::to_string(presented.Entity.Index));
    object->AddComponent<EntityLink>()->SetEntityRef(presented.Entity);
    const uint64_t key = Key(presented.Entity);
    // Starts as seen, because the sweep of the same refresh would otherwise destroy it.
    View view{presented.Entity, Engine::Handle<Engine::GameObject>(object), true};
    auto at = Find(key);
    if (at != _views.end() && at->first == key)
        at->second = view;
    else
        _views.insert(at, {key, view});
    ++_created;
    const EntityView* viewTemplate = presented.Template.IsValid() ? frame.FindAsset(presented.Template) : nullptr;
    // Called last, once the view is stored, so a factory can already reach the object through
    // ViewOf.
    factory->second(*object, presented.Entity, viewTemplate);
}

Engine::GameObject* EntityViews::ViewOf(const EntityId& entity) {
    EntityViews& s = State();
    auto found = s.FindExact(Key(entity));
    if (found == s._views.end() || !(found->second.Entity == entity)) return nullptr;
    return found->second.Object.Get();
}

int EntityViews::Count() { return static_cast<int>(State()._views.size()); }

int64_t EntityViews::Created() { return State()._created; }

}  // namespace Lockstep
