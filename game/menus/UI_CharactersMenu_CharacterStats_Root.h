#pragma once
// The stats window of one character: coins, picture, name, token bar and level; speed,
// health and power on gauges (a value of 30 fills one) with the next level's value behind
// them and its gain beside them; the level-up, paid with coins and the character's tokens,
// with its animation; the select button of an unlocked character.
//
// A level-up is refused while its animation runs. Each stat that gains a whole point shows
// its gain for a second; the animation ends 0.2 s later, however the gauge's label is scaled.

#include <cstdint>

#include "core/util/Registration.h"
#include "framework/ui/toolkit/elements/QRWContainer.h"
#include "framework/ui/toolkit/elements/QRWElement.h"
#include "game/progression/CharacterData.h"
#include "platform/engine/Color.h"

namespace Game {

class UI_CharactersMenu_CharacterStats_Root {
public:
    using QRWElement = Framework::QuorWin::QRWElement;
    using QRWContainer = Framework::QuorWin::QRWContainer;

    // Coins for the next level of the character shown (set by SetStats).
    static inline std::int32_t upgradePrice = 0;
    // A level-up animation is running.
    static inline bool isAnimating = false;

    // A stat value that fills a gauge.
    static constexpr float GaugeFullValue = 30;
    // How long a stat's gain shows; how long its text takes to grow or shrink, which is
    // also how long the animation's end waits after it.
    static constexpr float GainShowTime = 1;
    static constexpr float GainScaleTime = 0.2f;
    // The gauge label's tint during the animation: 15 % of the way from white toward it,
    // and back. Its channels lie far above 1, so the label still shows white.
    static constexpr Engine::Color LevelUpTint{28, 255, 72};
    static constexpr float LevelUpTintShare = 0.15f;

    static void OnDataBind(QRWElement* root, QRWContainer* window, const CharacterStruct& character);
    static void SetStats(QRWElement* root, const CharacterStruct& character);
    // Bound to "UpgradeButton": the level-up, when the coins and tokens suffice.
    static void LevelUpChara(QRWElement* root, const CharacterStruct& character);
    // Bound to "SelectButton": the character becomes the played one; the main window opens
    // with the transition.
    static void SelectCharacter(QRWElement* root, const CharacterStruct& character);
    static void AnimStatLevelUp(QRWElement* root, QRWElement* container, QRWElement* gainText, QRWElement* gaugeLabel,
                                std::int32_t gain);
    static void StopAnimation(QRWElement* root, QRWElement* container, QRWElement* gainText, QRWElement* gaugeLabel);
    static void OnAnimationEnding(QRWElement* root);
    // The switch's target after a selection: opens "MainWindow".
    static void OpenCharacterMenu(QRWElement* root);

    static void Reflect(Framework::TypeBuilder<UI_CharactersMenu_CharacterStats_Root>& t);
};

}  // namespace Game
