#pragma once
// TintModifier: makes a renderer blink in a colour for a short time (the red flash of a hit,
// the blinking of spawn protection), a scene singleton. Flashes are named presets
// (FlashData); a flash of n steps shows the preset's tint and opaque black in turn, starting
// with the tint, each step flashDuration seconds of game time, then removes the renderer's
// property block. The colour goes into the shader colour "_Tint" through one property block
// shared by every flash, so materials are never copied. At most one flash runs per renderer:
// a new one stops the old one at once and starts from its first (tinted) step. A flash whose
// renderer is destroyed ends at its next step and forgets every destroyed renderer.
//
// A preset name that is not among the presets logs an error and starts nothing. Main thread
// only.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/MonoSingleton.h"
#include "platform/engine/Color.h"
#include "platform/engine/Handle.h"
#include "platform/engine/MaterialPropertyBlock.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Routine.h"

namespace Game {

struct FlashData {
    std::string ID;
    float flashDuration = 0;
    int nbOfFlashes = 0;
    Engine::Color flashTint;
};

class TintModifier : public Framework::MonoSingleton<TintModifier> {
public:
    static constexpr const char* TintProperty = "_Tint";

    TintModifier() = default;
    explicit TintModifier(std::vector<FlashData> presets) : flashes(std::move(presets)) {}

    std::vector<FlashData> flashes;

    // Starts the preset on the renderer (see above).
    void Flash(Engine::Renderer* rend, std::string_view id);
    // Makes the renderer ready for flashes where it is made (a view's set-up): its entry, and
    // room in its block for the tint, so that its first flash allocates nothing whatever the
    // frame. Flashes behave the same with or without it.
    void Prepare(Engine::Renderer* rend);
    // Whether a flash runs on the renderer.
    bool IsFlashing(const Engine::Renderer* rend) const;
    // Renderers the map still holds (made ready or flashed; live or destroyed).
    std::size_t TrackedRenderers() const { return rendsAndActiveTints.size(); }

protected:
    void Awake() override;

private:
    Engine::Routine IFlash(Engine::Handle<Engine::Renderer> rend, float duration, int steps, Engine::Color tint);
    std::pair<Engine::Handle<Engine::Renderer>, Engine::RoutineHandle>* Entry(const Engine::Renderer* rend);

    std::map<std::string, FlashData, std::less<>> flashesDic;
    Engine::MaterialPropertyBlock propBlock;
    // The flash running on each renderer (none before the first or once it ended), in the
    // order made ready or first flashed.
    std::vector<std::pair<Engine::Handle<Engine::Renderer>, Engine::RoutineHandle>> rendsAndActiveTints;
};

}  // namespace Game
