/*
 * Flashes renderers by alternating a tint and black through a property block, one coroutine per
 * flashing renderer. Awake indexes the presets by ID, Prepare registers a renderer ahead of time,
 * and Flash stops a running flash before starting the next. The list of renderers and routine
 * handles shows what is running, and one property block is shared by all flashes.
 */
#include "game/views/TintModifier.h"

#include <algorithm>

#include "core/Log.h"
#include "platform/engine/Waits.h"

namespace Game {

void TintModifier::Awake() {
    // When two presets share an ID, the later one replaces the earlier.
    for (const FlashData& preset : flashes) flashesDic[preset.ID] = preset;
    propBlock.Reserve(1);  // the tint
}

void TintModifier::Prepare(Engine::Renderer* rend) {
    if (rend == nullptr) return;
    rend->ReservePropertyBlock(1);  // the tint
    // Renderers gone since are forgotten here, where views are made, so that renderers made
    // ready and never flashed do not pile up.
    std::erase_if(rendsAndActiveTints, [](const auto& entry) { return !entry.first.IsAlive(); });
    if (Entry(rend) == nullptr) rendsAndActiveTints.emplace_back(Engine::Handle<Engine::Renderer>(rend), Engine::RoutineHandle{});
}

// The pointer goes into a vector, so adding or erasing an entry can invalidate it; look it up
// again after either.
std::pair<Engine::Handle<Engine::Renderer>, Engine::RoutineHandle>* TintModifier::Entry(const Engine::Renderer* rend) {
    const Engine::Handle<Engine::Renderer> key(rend);
    for (auto& entry : rendsAndActiveTints)
        if (entry.first == key) return &entry;
    return nullptr;
}

bool TintModifier::IsFlashing(const Engine::Renderer* rend) const {
    // The cast is needed because Entry is not const; nothing is changed through it.
    auto* self = const_cast<TintModifier*>(this);
    const auto* entry = self->Entry(rend);
    return entry != nullptr && entry->second.IsRunning();
}

void TintModifier::Flash(Engine::Renderer* rend, std::string_view id) {
    if (rend == nullptr) return;
    auto* entry = Entry(rend);
    if (entry != nullptr && entry->second.IsRunning()) StopCoroutine(entry->second);
    auto preset = flashesDic.find(id);
    if (preset == flashesDic.end()) {
        Framework::Log::Error("TintModifier: no flash preset named " + std::string(id));
        if (entry != nullptr) entry->second = {};
        return;
    }
    const FlashData& data = preset->second;
    if (entry == nullptr) {
        rendsAndActiveTints.emplace_back(Engine::Handle<Engine::Renderer>(rend), Engine::RoutineHandle{});
        entry = &rendsAndActiveTints.back();
    }
    const Engine::Handle<Engine::Renderer> key(rend);
    // The routine's first step runs now and may already end the flash (no steps).
    const Engine::RoutineHandle started = StartCoroutine(IFlash(key, data.flashDuration, data.nbOfFlashes, data.flashTint));
    // Looked up again instead of reusing entry, since the routine has already run its first step
    // and has a path that erases from the list.
    if (auto* kept = Entry(rend)) kept->second = started;
}

// The duration is that of one step, and steps counts tint and black separately: 3 steps of 0.1 s
// show tint, black, tint, and end after 0.3 s. The arguments are taken by value because the
// coroutine outlives the call to Flash.
Engine::Routine TintModifier::IFlash(Engine::Handle<Engine::Renderer> rend, float duration, int steps,
                                     Engine::Color tint) {
    bool tinting = true;
    const Engine::WaitForSeconds step(duration);
    while (true) {
        if (steps < 1) {
            propBlock.Clear();
            if (Engine::Renderer* r = rend.Get()) {
                r->SetPropertyBlock(nullptr);
                if (auto* entry = Entry(r)) entry->second = {};
            }
            co_return;
        }
        Engine::Renderer* r = rend.Get();
        if (r == nullptr) {
            // The renderer went away during a wait: its entry, and those of other dead renderers,
            // are dropped and the flash ends.
            std::erase_if(rendsAndActiveTints, [](const auto& entry) { return !entry.first.IsAlive(); });
            co_return;
        }
        --steps;
        // Other flashes write to the same block between steps, so the colour is set afresh right
        // before each use.
        propBlock.SetColor(TintProperty, tinting ? tint : Engine::Color::black());
        tinting = !tinting;
        r->SetPropertyBlock(&propBlock);
        co_await step;
    }
}

}  // namespace Game
