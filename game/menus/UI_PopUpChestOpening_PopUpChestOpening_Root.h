#pragma once
// The chest pop-up: it reveals the rewards of a chest bound to it, or of a single fixed reward
// that another window gives it (InitPopUpCoins, InitPopUpRandomCard). Binding credits every
// reward at once (ChestCredit); the reveals only show the drawn values.
//
// A chest of R >= 2 rewards plays its opening ("ContainerChest"), then reveals its coins
// ("ContainerSoftCurrency") at the end of the opening clip or at the first click, then one
// token card ("ContainerStuff") per click for R - 1 cards; the click after the last card
// opens the main window, which closes the pop-up. R = 1 shows one card, R = 0 the coins.
//
// A card shows, in turn, the character's name, its picture (after 0.25 s), the token number
// (0.5 s) and the gauge towards the character's next level (0.75 s); the tokens fly to
// "BGLevel" from 1 s, and from 1.65 s the gauge fills to the new total while its label
// counts up by 1 every 0.05 s. A click starts the next card at once; the calls already
// scheduled for the previous card still run.

#include <cstdint>
#include <memory>
#include <string>

#include "core/util/Any.h"
#include "core/util/Registration.h"
#include "framework/ui/toolkit/elements/QRWContainer.h"
#include "framework/ui/toolkit/elements/QRWElement.h"
#include "game/menus/ChestCredit.h"
#include "game/progression/ChestsData.h"
#include "platform/engine/Handle.h"

namespace Game {

class UI_PopUpChestOpening_PopUpChestOpening_Root {
public:
    using QRWElement = Framework::QuorWin::QRWElement;
    using QRWContainer = Framework::QuorWin::QRWContainer;

    static constexpr const char* Window = "PopUpChestOpening";
    // The gauge's fill below the next level's cost, and from it on.
    static constexpr const char* TokensMissingColor = "FF00D0";
    static constexpr const char* TokensFullColor = "27CA2D";
    // The label of a card's gauge.
    static constexpr const char* GaugeText = "GaugeText";

    // Reveal steps done since the pop-up opened.
    static inline std::int32_t step = 0;
    // The next part of the current card allowed to appear (0 to 3).
    static inline std::int32_t stuffAnimStep = 0;
    // The chest being opened, or the record of a fixed reward.
    static inline Engine::Handle<ChestsData> chest;
    static inline std::weak_ptr<QRWElement> chestContainer;
    static inline std::weak_ptr<QRWElement> softContainer;
    static inline std::weak_ptr<QRWElement> stuffContainer;
    // The token count the card's label shows.
    static inline std::int32_t currentValue = 0;
    // What the chest gave, credited when it was bound.
    static inline ChestRewards rewards;

    static void OnInit(QRWElement* root, QRWContainer* window);
    static void OnDataBind(QRWElement* root, QRWContainer* window, Framework::Any data);
    static void OnClick(QRWElement* root, QRWContainer* window);
    static void AnimCoinsReward(QRWElement* root);
    static void AnimStuffReward(QRWElement* root);
    // A fixed reward shown (and credited) in the open pop-up whose root is `root`.
    static void InitPopUpCoins(QRWElement* root, std::int32_t amount);
    static void InitPopUpRandomCard(QRWElement* root, std::int32_t amount);
    static void AnimStuffPanelElement(QRWElement* root, QRWElement* element, std::int32_t step);
    static void StartTokensExplosion(QRWElement* root);
    static void MoveTokensExplosion(QRWElement* root);
    static void AnimStuffGauge(QRWElement* root, QRWElement* gauge, float ratio);
    // Counts the card's label up to `total` tokens of the character.
    static void AnimStuffText(QRWElement* root, QRWElement* gauge, const std::string& character, std::int32_t total);

    static void Reflect(Framework::TypeBuilder<UI_PopUpChestOpening_PopUpChestOpening_Root>& t);
};

}  // namespace Game
