#pragma once
// What the menu scripts share: finding a named element below another (a missing one is an
// error of the layout, raised so that the toolkit's dispatcher logs it and the function's
// remaining steps are skipped), opening a window of the front end on layer 0, and the switch
// with transition: the transition window is shown, then after the timers' safe switch time
// the clicked element's function `target` runs (it opens the window being switched to).

#include <memory>
#include <string>
#include <string_view>

#include "framework/ui/toolkit/elements/QRWContainer.h"
#include "framework/ui/toolkit/elements/QRWElement.h"

namespace Game::MenuScreens {

using Framework::QuorWin::QRWContainer;
using Framework::QuorWin::QRWElement;

// The front end's layer of the UI manager.
inline constexpr int Layer = 0;
inline constexpr const char* TransitionWindow = "Transition";

// The element of that id anywhere below `parent`; throws NullReferenceException when
// `parent` is missing or holds none.
QRWElement& Child(QRWElement* parent, const std::string& id);
// The same, of the given element class; throws InvalidCastException for another class.
template <class T>
T& ChildAs(QRWElement* parent, const std::string& id);

// UIManager.OpenScreen(window, 0): closes every screen of the front end's layer first.
void Open(const std::string& window);
// Steps 1 and 2 of the switch: the transition shown, then the analytics event `event` (no
// properties) when one is named, then `target` scheduled on `clicked`.
void SwitchWithTransition(QRWElement* clicked, std::string_view target, std::string_view event = {});

}  // namespace Game::MenuScreens

#include "game/menus/internal/MenuScreensImpl.h"
