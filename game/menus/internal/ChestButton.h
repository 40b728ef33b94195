#pragma once
// The chest buttons of the main menu, one design in two classes that differ only in the
// values of a Design: the chest kind, the token balance paying for it, the ids of their
// elements and the "Type" of the purchase event.
//
// The gauge shows balance / price (its label "GaugeText" reads "balance/price"); a chest
// that can be paid shakes on a yellow background with a green gauge, one that cannot stands
// still, grey, with a blue gauge. A click with enough tokens pays the price, opens the chest
// pop-up with the chest bound to it (which credits the rewards) and sends "MenuOpenChest";
// without enough it shows the information bubble, which the next press anywhere closes.

#include <cstdint>

#include "core/util/Registration.h"
#include "framework/ui/toolkit/elements/QRWElement.h"
#include "game/progression/ChestType.h"

namespace Game::ChestButton {

using Framework::QuorWin::QRWElement;

struct Design {
    // The class's static flag: the bubble is shown.
    bool* bubbleOpened;
    ChestType type;
    std::int32_t (*balance)();
    void (*setBalance)(std::int32_t);
    const char* gauge;
    const char* bubble;
    const char* shake;
    const char* background;
    // The purchase event's "Type".
    const char* eventType;
};

inline constexpr const char* PurchaseEvent = "MenuOpenChest";
inline constexpr const char* GaugeText = "GaugeText";
inline constexpr const char* LockedBackground = "6C6C6C";
inline constexpr const char* LockedGauge = "06BAF6";
inline constexpr const char* ReadyBackground = "FFBF02";
inline constexpr const char* ReadyGauge = "19F461";
inline constexpr float BubbleSeconds = 0.2f;

void OnInit(QRWElement* button, const Design& design);
void OnClick(QRWElement* button, const Design& design);
// The bubble's watch, every frame while the flag is set; `button` schedules it again by
// the name "CheckClick".
void CheckClick(QRWElement* button, const Design& design);

// The registry's description of a chest button class: its flag and its three functions.
template <class Button>
void Describe(Framework::TypeBuilder<Button>& t, const char* className, const char* flagName, bool* flag) {
    t.Name("Game", className)
        .StaticField(flagName, flag)
        .StaticMethod("OnInit", &Button::OnInit, {"button", "window"})
        .StaticMethod("OnClick", &Button::OnClick, {"button", "window"})
        .StaticMethod("CheckClick", &Button::CheckClick, {"button"});
}

}  // namespace Game::ChestButton
