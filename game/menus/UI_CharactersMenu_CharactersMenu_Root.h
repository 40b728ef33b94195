#pragma once
// The characters carousel: one card per character (unlocked ones first) in the scroll area
// "CharacterScrollArea", whose position follows the value of the scroll bar
// "CharacterScrollBar" (0 = first card, 1 = last). Every frame while the window lives, the
// card whose window of half a step holds the scroll value grows and becomes the focus; the
// buttons "SelectButton" (hidden behind "ButtonOff" for a locked character) and "StatsButton"
// act on it. After opening, the carousel glides to the selected character until the pointer
// is held; from then on it snaps to the card of the last value taken while it was held.
//
// The static fields are the window's state: they keep their values between openings, and
// each activation sets them again except focusChara, scrollPos and focus.

#include <memory>
#include <optional>
#include <vector>

#include "core/util/Registration.h"
#include "framework/ui/toolkit/elements/QRWContainer.h"
#include "framework/ui/toolkit/elements/QRWElement.h"
#include "framework/ui/toolkit/scroll/QRWScrollArea.h"
#include "framework/ui/toolkit/scroll/QRWScrollBar.h"
#include "game/progression/CharacterData.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Vector3.h"
#include "platform/widgets/ScrollBar.h"

namespace Game {

class UI_CharactersMenu_CharactersMenu_Root {
public:
    using QRWElement = Framework::QuorWin::QRWElement;
    using QRWContainer = Framework::QuorWin::QRWContainer;

    // The character of the focused card.
    static inline std::optional<CharacterStruct> focusChara;
    // The character the buttons are bound to; none after each activation.
    static inline std::optional<CharacterStruct> previousChara;
    static inline std::weak_ptr<Framework::QuorWin::QRWScrollArea> scroll;
    static inline std::weak_ptr<Framework::QuorWin::QRWScrollBar> scrollBar;
    // The scroll value the snap works from.
    static inline float scrollPos = 0;
    // The scroll value of each card: card i of n at i / (n - 1); a single card at 0.
    static inline std::vector<float> pos;
    static inline Engine::Vector3 focusScale;
    // How fast the cards grow and shrink, per second.
    static inline float scalingSpeed = 0;
    // The scroll bar's widget.
    static inline Engine::Handle<Widgets::ScrollBar> uiScrollBar;
    // Gliding to the selected character after opening.
    static inline bool isOpening = false;
    // The card of the selected character, which the opening glides to.
    static inline int focus = 0;

    static constexpr float FocusedCardScale = 1.3f;
    static constexpr float CardScalingSpeed = 10;
    // Cards stand 1.25 card widths apart.
    static constexpr float CardSpacing = 1.25f;
    // The share of the remaining way the scroll value moves each frame when gliding or
    // snapping, and how close the glide ends.
    static constexpr float GlideFactor = 0.1f;
    static constexpr float GlideEnd = 0.01f;

    static void OnActivated(QRWElement* root, QRWContainer* window);
    // One frame of the carousel; schedules itself one frame later.
    static void ReplaceScroll(QRWElement* root);
    // Bound to "SelectButton": the focused character becomes the played one (a locked one:
    // nothing), then the main window opens with the transition.
    static void SelectCharacter(QRWElement* root, const CharacterStruct& character);
    // Bound to "StatsButton": opens "CharacterStats" for the character.
    static void OpenStatsCharacter(QRWElement* root, const CharacterStruct& character);
    // The switch's target after a selection: the main window, without the currencies bar.
    static void OpenCharacterMenu(QRWElement* root);

    static void Reflect(Framework::TypeBuilder<UI_CharactersMenu_CharactersMenu_Root>& t);
};

}  // namespace Game
