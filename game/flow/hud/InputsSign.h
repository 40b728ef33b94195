#pragma once
// The aim sign under the main player of the engine-physics match world: an arrow whose length
// and opacity follow the look stick (the axes "Mouse X" and "Mouse Y" in the camera rig's
// frame, at most 1 long). After every frame's updates the sign stands at the player's
// position facing the player's forward axis; with a shoulder (third-person) preset, and with
// a top-down preset while the player moves without a weapon, it shows a deflection of 0: the
// arrow hidden and the renderer's "_Opacity" 0. The renderer's values are rewritten only when
// the shown deflection changes. Without a main player nothing moves. Main thread only.

#include <array>
#include <optional>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/MaterialPropertyBlock.h"
#include "platform/engine/Renderer.h"

namespace Game {

class InputsSign final : public Engine::Behaviour {
public:
    static constexpr const char* OpacityProperty = "_Opacity";
    static constexpr const char* LookXAxis = "Mouse X";
    static constexpr const char* LookYAxis = "Mouse Y";

    // A remap's from-min, from-max, to-min, to-max (MathHelper::RemapClamped).
    using Remap = std::array<float, 4>;

    // The objects of the aim's and the arrow's transforms.
    Engine::Handle<Engine::GameObject> aim;
    // Deflection to the aim's length (its local z scale).
    Remap inputToScaleRemap{0, 0.99f, 3, 8};
    // Deflection to "_Opacity" (a deflection of 0 gives 0).
    Remap inputToOpacityRemap{0.2f, 0.99f, 0.1f, 0.75f};
    Engine::Handle<Engine::Renderer> rend;
    Engine::Handle<Engine::GameObject> arrow;
    // Made when the sign wakes.
    std::optional<Engine::MaterialPropertyBlock> propBlock;
    // The deflection last written to the renderer; -1 before the first.
    float prevMagnitude = -1;
    // Editor values that nothing reads.
    float ratio = 0.5f;
    float scaleLerpSpeed = 10;
    float posLerpSpeed = 10;

protected:
    void Awake() override { propBlock.emplace(); }
    void LateUpdate() override;
};

}  // namespace Game
