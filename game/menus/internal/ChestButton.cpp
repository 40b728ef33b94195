/*
 * Draws a chest button from its token balance and handles its clicks, with everything specific to
 * one button class reached through the Design. OnInit sets the resting look. OnClick either pays
 * and opens the pop-up, or shows the bubble and starts CheckClick, which reschedules itself frame
 * by frame. The flag behind `bubbleOpened` links the two: OnClick sets it, a press clears it, and
 * the watch ends once it finds it cleared.
 */
#include "game/menus/internal/ChestButton.h"

#include <string>

#include "framework/app/TrackingManager.h"
#include "framework/script/host/ScriptUtils.h"
#include "framework/ui/animation/UIAnimation.h"
#include "framework/ui/screens/UIManager.h"
#include "framework/ui/toolkit/widgets/QRWProgressBar.h"
#include "framework/ui/utils/UIUtils.h"
#include "game/menus/UI_PopUpChestOpening_PopUpChestOpening_Root.h"
#include "game/menus/internal/ChestParts.h"
#include "game/menus/internal/MenuScreens.h"
#include "game/progression/ChestManager.h"
#include "platform/base/Exception.h"
#include "platform/engine/Input.h"
#include "platform/tween/Tweens.h"

namespace Game::ChestButton {

using Framework::Any;
using Framework::QuorWin::QRWProgressBar;
using Framework::UI::UIAnimation;
using Framework::UI::UIUtils;

namespace {

// Returns the manager's own entry and not a copy, since OnClick passes its address on to the
// pop-up. Throws when there is no manager or no chest of this type.
ChestsData& ChestButtonChest(const Design& design) {
    ChestManager* chests = ChestManager::Instance();
    ChestsData* chest = chests ? chests->GetChestsDataByType(design.type) : nullptr;
    if (!chest) throw Base::NullReferenceException("No chest data for the chest button");
    return *chest;
}

// The label is looked up below the gauge, not below the whole button.
void ChestButtonGaugeText(QRWElement* button, const Design& design, std::int32_t balance, std::int32_t price) {
    const Any args[] = {Any(balance), Any(price)};
    UIUtils::SetText(&MenuScreens::Child(&MenuScreens::Child(button, design.gauge), GaugeText), "{0}/{1}", args);
}

// The primary pointer (the first touch or the mouse's main button) went down in this frame.
bool ChestButtonPointerWentDown() {
    if (Engine::Input::GetMouseButtonDown(0)) return true;
    // The count is tested first because touch 0 exists only while there is at least one touch.
    return Engine::Input::touchCount() > 0 && Engine::Input::GetTouch(0).phase == Engine::TouchPhase::Began;
}

}  // namespace

void OnInit(QRWElement* button, const Design& design) {
    *design.bubbleOpened = false;
    // The bubble is hidden by its scale alone, which is what the tweens in OnClick and CheckClick
    // change.
    UIUtils::SetScale(&MenuScreens::Child(button, design.bubble), 0.0f);
    const ChestsData& chest = ChestButtonChest(design);
    const std::int32_t balance = design.balance();
    auto& gauge = MenuScreens::ChildAs<QRWProgressBar>(button, design.gauge);
    UIUtils::SetProgress(&gauge, static_cast<float>(balance) / static_cast<float>(chest.chestPrice));
    ChestButtonGaugeText(button, design, balance, chest.chestPrice);
    QRWElement& shake = MenuScreens::Child(button, design.shake);
    Engine::Animation* shaking = ChestParts::AnimationOf(shake);
    // A balance equal to the price is enough, matching the strict comparison in OnClick.
    const bool payable = balance >= chest.chestPrice;
    if (!payable) {
        if (shaking) shaking->Stop();
        // Puts the element back at its rest position, whatever offset the shake had reached.
        UIUtils::SetPos(&shake, 0, 0);
    } else if (shaking) {
        shaking->Play();
    }
    MenuScreens::Child(button, design.background).Color = payable ? ReadyBackground : LockedBackground;
    UIUtils::SetProgressionColor(&gauge, payable ? ReadyGauge : LockedGauge);
}

void OnClick(QRWElement* button, const Design& design) {
    ChestsData& chest = ChestButtonChest(design);
    const std::int32_t balance = design.balance();
    if (balance < chest.chestPrice) {
        *design.bubbleOpened = true;
        // The flag must already be set here, or the watch would return at once and no later press
        // would close the bubble.
        CheckClick(button, design);
        QRWElement& bubble = MenuScreens::Child(button, design.bubble);
        // A closing tween may still be running from an earlier press; two tweens would fight over
        // the same scale.
        Tween::Tweens::Kill(bubble.SceneObject());
        if (Tween::TweenerPtr scale = UIAnimation::TweenScale(&bubble, 0, 1, BubbleSeconds)) scale->SetEase(Tween::Ease::OutBack);
        return;
    }
    // With 250 tokens and a price of 200, 50 are stored, and the label is then written from the
    // balance read back.
    design.setBalance(balance - chest.chestPrice);
    ChestButtonGaugeText(button, design, design.balance(), chest.chestPrice);
    // Opening the pop-up closes the main menu, this button with it: nothing below uses it.
    auto popUp = Framework::UI::UIManager::Instance()->OpenScreen(UI_PopUpChestOpening_PopUpChestOpening_Root::Window, MenuScreens::Layer);
    if (!popUp) throw Base::NullReferenceException("No chest pop-up window");
    // Binds the chest by reference, so the pop-up works on the manager's entry. That entry does
    // not belong to the button, which may be gone by now.
    popUp->BindData(Any::Ref(&chest));
    // Reached only after the pop-up was opened and bound, so no purchase is reported when either
    // of them throws.
    Framework::TrackingManager::Instance()->LogEvent(PurchaseEvent, Framework::TrackingManager::Properties{{"Type", design.eventType}});
}

void CheckClick(QRWElement* button, const Design& design) {
    if (!*design.bubbleOpened) return;
    if (ChestButtonPointerWentDown()) {
        *design.bubbleOpened = false;
        QRWElement& bubble = MenuScreens::Child(button, design.bubble);
        // The press can come within the 0.2 s of the opening tween, which has to stop before the
        // bubble shrinks.
        Tween::Tweens::Kill(bubble.SceneObject());
        UIAnimation::TweenScale(&bubble, 1, 0, BubbleSeconds);
    }
    // Also runs in the frame that closes the bubble; the extra call finds the flag cleared and
    // schedules nothing more.
    QuorScript::Host::ScriptUtils::CallDelayedFrames(1, button->shared_from_this(), "CheckClick", {});
}

}  // namespace Game::ChestButton
