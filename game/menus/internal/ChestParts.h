#pragma once
// The scene parts of the chest windows that the layouts cannot describe: clip animations on
// the elements' scene objects and the chest picture's SetChest component.
//
// The chest container of the opening pop-up carries a SetChest whose bottom and top are the
// scene objects of its images "ChestBottom" and "ChestTop", and an Animation with the opening
// clip; DressChestContainer adds whichever of the two the element's template lacks.

#include "framework/ui/toolkit/elements/QRWElement.h"
#include "game/physics_world/SetChest.h"
#include "platform/engine/Animation.h"

namespace Game::ChestParts {

using Framework::QuorWin::QRWElement;

inline constexpr const char* OpeningClip = "ChestOpening";
// The length of the opening clip given to a container whose template has none.
inline constexpr float OpeningSeconds = 1.5f;
inline constexpr const char* BottomImage = "ChestBottom";
inline constexpr const char* TopImage = "ChestTop";
// How long a container without a clip of its own takes to scale up when it is revealed.
inline constexpr float RevealSeconds = 0.3f;

// The clip animation of the element's scene object; null when it has none.
Engine::Animation* AnimationOf(const QRWElement& element);
// The chest picture's component of the container; null when it has none.
SetChest* ChestOf(const QRWElement& container);
// Gives the chest container its SetChest and opening clip where they are missing; throws
// NullReferenceException when the container or one of its images has no scene object.
void DressChestContainer(QRWElement& container);
// The element's own reveal: its clip when it has one, else a scale from 0 to 1.
void PlayReveal(QRWElement& element);

}  // namespace Game::ChestParts
