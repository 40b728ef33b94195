#pragma once
// The pop-up of a character unlocked on the trophy road, over the road: its background fades
// in, the character appears locked and scales up, then is drawn unlocked with its halo while
// the title and the description pop in; from 1.2 s after it opened a click closes it and
// uncovers the road. Bound to the character's section (a SectionsData).

#include "core/util/Registration.h"
#include "framework/ui/toolkit/elements/QRWContainer.h"
#include "framework/ui/toolkit/elements/QRWElement.h"

namespace Game {

class UI_TrophyRoad_PopUpUnlockChara_Root {
public:
    using QRWElement = Framework::QuorWin::QRWElement;
    using QRWContainer = Framework::QuorWin::QRWContainer;

    static constexpr float FadeInTime = 0.1f;
    static constexpr float CharaScaleDelay = 0.1f;
    static constexpr float CharaScaleTime = 0.6f;
    static constexpr float TitleDelay = 0.8f;
    static constexpr float DescriptionDelay = 1.0f;
    static constexpr float ElementScaleTime = 0.2f;
    static constexpr float ClickableDelay = 1.2f;

    // The pop-up may be closed.
    static inline bool clickable = false;

    static void OnDataBind(QRWElement* root, QRWContainer* window, Framework::Any data);
    static void OnClick(QRWElement* root, QRWContainer* window);
    // "FrontContainer" scales up from 0.2, then the character is unlocked (ActiveChara).
    static void SetCharaScale(QRWElement* root);
    // "LockImage" hidden, "HaloParticles" shown with its effects playing.
    static void ActiveChara(QRWElement* root);
    // The element pops in: shown, scaled from 2 down to 1.
    static void SetScaleElement(QRWElement* root, QRWElement* element);
    static void ActiveClick(QRWElement* root);

    static void Reflect(Framework::TypeBuilder<UI_TrophyRoad_PopUpUnlockChara_Root>& t);
};

}  // namespace Game
