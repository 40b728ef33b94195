// The panel's match-status side: counters, clock, money, banners, the health border and the
// revive, revenge, cop and helicopter-left displays.

#include <cstdio>
#include <string>

#include "framework/script/ScriptUtils.h"
#include "framework/ui/screens/UIManager.h"
#include "game/flow/LevelManagerLockstep.h"
#include "game/common/Options.h"
#include "game/flow/hud/AmelioratorButton.h"
#include "game/flow/hud/CopRevive.h"
#include "game/flow/hud/GameplayUI.h"
#include "game/flow/hud/Lifebar.h"
#include "platform/engine/Animation.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Waits.h"
#include "platform/engine/RectLayout.h"
#include "platform/engine/ui/RichText.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace Game {
namespace {

// An empty handle is skipped, so the callers can pass panel objects that were not set or are
// already gone.
void Show(const GameplayUI::ObjectRef& object, bool shown) {
    if (Engine::GameObject* o = object.Get()) o->SetActive(shown);
}

// The switch acts on the component's whole game object, so whatever else sits on that object goes
// on or off with it.
template <class T>
void ShowObjectOf(const Engine::Handle<T>& component, bool shown) {
    if (T* c = component.Get()) c->gameObject()->SetActive(shown);
}

// At least two digits: 7 shows as "07".
std::string TwoDigits(int value) {
    // A 32-bit value takes at most 11 characters with its sign, so 16 leaves room for the
    // terminator. Two is a minimum width and nothing is cut: 123 stays "123".
    char text[16];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

bool GoldEscape() { return Options::Instance()->simulationCheats.goldEscape; }

// Without a level the price is 0, and UpdateInGameMoney then treats an amount of 0 as enough,
// since 0 < 0 is false.
std::int32_t ExitMoney() {
    const LevelManagerLockstep* level = LevelManagerLockstep::Instance();
    return level != nullptr ? level->GetExitMoney() : 0;
}

Engine::Transform* ParentOf(const Engine::UI::Text* label) {
    return label != nullptr ? label->gameObject()->transform()->parent() : nullptr;
}

// Stops the transform's tweens, puts its scale back to 1 and punches it by `size` on every
// axis.
Tween::TweenerPtr PunchFromOne(Engine::Transform& transform, float size, float duration, int vibrato, float elasticity) {
    // The old tween has to go before the scale is reset, or it could write its own scale again.
    // Without the reset, a punch stopped half way, say at 1.2, would be the starting point of the
    // next one.
    Tween::Tweens::Kill(&transform);
    transform.SetLocalScale(Engine::Vector3::one());
    return Tween::TransformTweens::PunchScale(transform, {size, size, size}, duration, vibrato, elasticity);
}

// Stops the label's tweens and scrambles its numerals to the value over the seconds.
void ScrambleTo(Engine::UI::Text* label, int value, float seconds) {
    if (label == nullptr) return;
    // This finds the earlier scramble through the target set at the end of the new one. Without
    // that pair, two scrambles started close together would both write to the label.
    Tween::Tweens::Kill(label);
    // The callback runs on later frames, when the label may have been destroyed, so it keeps a
    // handle and checks it at each step instead of holding the bare pointer.
    Engine::Handle<Engine::UI::Text> held(label);
    Tween::Tweens::ScrambleNumerals(std::to_string(value), seconds,
                                    [held](const std::string& shown) {
                                        if (Engine::UI::Text* t = held.Get()) t->SetText(shown);
                                    })
        ->SetTarget(label);
}

void SetOutline(const GameplayUI::TextRef& label, const Engine::Color& colour) {
    if (Engine::UI::Text* t = label.Get()) t->SetOutlineColor(colour);
}

void SetColour(const GameplayUI::ImageRef& image, const Engine::Color& colour) {
    if (Engine::UI::Image* i = image.Get()) i->SetColor(colour);
}

void SetText(const GameplayUI::TextRef& label, std::string text) {
    if (Engine::UI::Text* t = label.Get()) t->SetText(std::move(text));
}

void ResetPackButton(const Engine::Handle<AmelioratorButton>& button) {
    AmelioratorButton* b = button.Get();
    if (b == nullptr) return;
    b->SetNumberText(0);
    ShowObjectOf(b->gaugeAction, false);
}

}  // namespace

void GameplayUI::InitGameHUD() {
    Framework::UI::UIManager::Instance()->CloseAll();
    ShowGameHUD();
    // Puts the panel back on the inmate's side: money shown, stopped-prisoner count and revive
    // panel hidden. SwitchCopHUD sets the same two info objects the other way round.
    const auto copDisplayOff = [this] {
        ShowObjectOf(panelCopRevive, false);
        Show(softCurrencyInfo, true);
        Show(prisonerStoppedInfo, false);
    };
    copDisplayOff();
    UpdateInGameMoney(0, false, false);
    copDisplayOff();
    Show(victoryPanel, false);
    SetAmmo(0, 0, 0, 0);
    HighlightAmmunition(Match::AMMUNITION_TYPES::NONE);
    SwitchWeaponVisual(0);
    Show(helicopterImage, false);
    Show(textParent, true);
    _displayedTimerInfo = false;
    // UpdateExitPlacesCount sets the emergency colour at one exit and has no branch that takes it
    // off, so the neutral colours must be restored here for a new match.
    for (const TextRef* label : {&timer, &escapesLeft, &chopperTimer}) SetOutline(*label, neutralColor);
    for (const ImageRef* icon : {&bgTimerIcon, &bgEscapesIcon, &bgChopperIcon}) SetColour(*icon, neutralColor);
    // The ammunition panel starts the match closed, with no slide or close timer pending.
    if (_host != nullptr && !_ammoPanelSlide.IsNone()) _host->StopCoroutine(_ammoPanelSlide);
    // An empty handle tells StartMoveAmmoPanel that there is no slide to stop.
    _ammoPanelSlide = {};
    // Update returns at once while this is false, so time left on the panel's timer cannot start a
    // closing slide.
    ammoPanelIsOpened = false;
    if (Engine::RectLayout* panel = ammoPanel.Get()) {
        // This is the place where the closing slide ends: x is the left offset and y the inset
        // from the right edge, hence the minus. Anchors of (200, 30) give a left offset of 200 and
        // a right offset of -30.
        panel->SetOffsetMin({closeAmmoPanelAnchors.x, 0});
        panel->SetOffsetMax({-closeAmmoPanelAnchors.y, 0});
    }
    // This comes after the money update, which also sets the coin, and so has the last word: at
    // the start the option alone decides, whatever the exit price is.
    Show(coinToReach, GoldEscape());
    ResetPackButton(healButton);
    ResetPackButton(shieldButton);
}

void GameplayUI::ShowGameHUD() {
    for (const ObjectRef* group :
         {&topLeftInformations, &topRightInformations, &bottomLeftMoveStick, &bottomMiddleInventory, &bottomRightActions})
        Show(*group, true);
}

// Not an exact reverse of ShowGameHUD: topRightInformations keeps its state, and the reticle is
// hidden here but not shown again there. InitGameHUD is what hides the victory panel again.
void GameplayUI::HideGameHUD() {
    for (const ObjectRef* group : {&topLeftInformations, &bottomLeftMoveStick, &bottomMiddleInventory, &bottomRightActions, &reticle})
        Show(*group, false);
    Show(victoryPanel, true);
}

void GameplayUI::GameOverHUD() {
    if (Engine::UI::FadeGroup* border = screenBorder.Get()) border->SetAlpha(0);
    // With no registered views left, the next ShowInteractableObjects finds its existing buttons
    // stale and destroys them, and it creates no new ones.
    allInteractibles.clear();
}

void GameplayUI::RestartGame() {
    Show(softCurrencyInfo, true);
    Show(prisonerStoppedInfo, false);
}

void GameplayUI::UpdateTimer(int seconds, Engine::UI::Text* label) {
    // A negative time leaves the last text, size and icon in place.
    if (seconds < 0 || label == nullptr) return;
    // The icon appears from 60 seconds down and is not hidden again here. The activeSelf test
    // keeps later calls from activating it anew.
    if (Engine::UI::Image* icon = bgTimerIcon.Get(); icon != nullptr && seconds <= 60 && !icon->gameObject()->activeSelf())
        icon->gameObject()->SetActive(true);
    // A value equal to a limit belongs to the lower step. With timerStepTwo at 30 and
    // timerScaleStep at 10, 31 takes the first size, 30 and 11 the second, and 10 the last one,
    // where every call also punches the label's parent.
    if (static_cast<float>(seconds) > timerStepTwo) {
        label->SetFontSize(timerFontSizeStepOne);
    } else if (static_cast<float>(seconds) > timerScaleStep) {
        label->SetFontSize(timerFontSizeStepTwo);
    } else {
        label->SetFontSize(timerFontSizeScaleStep);
        if (Engine::Transform* parent = ParentOf(label)) Tween::TransformTweens::PunchScale(*parent, scaleMaxTimer, 0.3f, 1, 0);
    }
    label->SetText(std::to_string(seconds));
}

// Writes the text as it is given: no size step, icon or punch, unlike the overload that takes
// seconds.
void GameplayUI::UpdateTimer(const std::string& text, Engine::UI::Text* label) {
    if (label != nullptr) label->SetText(text);
}

void GameplayUI::UpdateExitPlacesCount() {
    const LevelManagerLockstep* level = LevelManagerLockstep::Instance();
    // Without a level the count is 0, which shows as "00" and does not bring on the emergency
    // colour; that is for exactly one exit left.
    totalExitPlaces = level != nullptr ? level->GetExitPlacesNumber() : 0;
    SetText(escapesLeft, TwoDigits(totalExitPlaces));
    if (totalExitPlaces == 1) {
        SetOutline(escapesLeft, emergencyColor);
        SetColour(bgEscapesIcon, emergencyColor);
    }
}

void GameplayUI::UpdateInmatesCount(int count) { SetText(playerCount, TwoDigits(count)); }

void GameplayUI::UpdateCopCount(int count) { SetText(copCount, TwoDigits(count)); }

// The punch goes to the label's parent, so what shares that parent scales together with the
// number. Without shake, the text alone changes.
void GameplayUI::UpdateKillCount(int kills, bool shake) {
    Engine::UI::Text* label = killCount.Get();
    if (label == nullptr) return;
    label->SetText(TwoDigits(kills));
    if (shake)
        if (Engine::Transform* parent = ParentOf(label)) PunchFromOne(*parent, 1.5f, 0.4f, 2, 1);
}

// The third argument is ignored. The amount is compared with the level's exit price on every call.
// At a price of 100, 99 gives the neutral colour and, with goldEscape on, shows coinToReach; 100
// gives the highlight colour and hides it.
void GameplayUI::UpdateInGameMoney(int amount, bool shake, bool) {
    if (Engine::UI::Image* coin = coinImage.Get(); coin != nullptr && shake) {
        Engine::Handle<Engine::UI::Image> held(coin);
        PunchFromOne(*coin->gameObject()->transform(), 1.5f, 0.4f, 2, 1)->OnComplete([held] {
            // Sets the scale to exactly 1 when the punch ends, through a handle because the coin
            // may be gone by then.
            if (Engine::UI::Image* c = held.Get()) c->gameObject()->transform()->SetLocalScale(Engine::Vector3::one());
        });
    }
    ScrambleTo(coinsText.Get(), amount, 0.3f);
    const std::int32_t price = ExitMoney();
    Show(coinToReach, amount < price && GoldEscape());
    if (Engine::UI::Text* label = coinsText.Get()) label->SetColor(amount < price ? goldNeutralColor : goldHighlightColor);
}

void GameplayUI::UpdateHP(Lifebar* bar, float value, float max) {
    if (bar == nullptr) return;
    // The red border follows the panel's own life bar; other bars passed in get their text and
    // nothing more. The curve is read at the share of health lost: 25 of 100 evaluates it at 0.75.
    if (bar == lifebar.Get())
        if (Engine::UI::FadeGroup* border = screenBorder.Get()) border->SetAlpha(hpRemap.Evaluate(1 - value / max));
    bar->SetText(value, max, false);
}

void GameplayUI::DisplayBigInfo(const std::string& text, bool withPicture, const Engine::Texture2D* picture, float duration,
                                Engine::Color colour) {
    // The previous banner's routine must stop first, or its end would hide the new text. A 3
    // second banner replaced after 2 seconds would otherwise take the new one away 1 second later.
    if (_host != nullptr && !bigInfoCoroutine.IsNone()) _host->StopCoroutine(bigInfoCoroutine);
    bigInfoCoroutine = {};
    SetText(bigInfoText, text);
    SetColour(bigInfoImage, colour);
    if (_host != nullptr) {
        Engine::RoutineHandle started = _host->StartCoroutine(BigInfoRoutine(duration));
        // A routine that ended inside its start has cleared nothing yet.
        if (started.IsRunning()) bigInfoCoroutine = started;
    } else {
        // Without a host there is no routine to time the banner, so it stays up until something
        // else hides it.
        Show(bigInfoGO, true);
    }
    if (Engine::UI::Image* icon = bigInfoIcon.Get()) {
        icon->gameObject()->SetActive(withPicture);
        if (withPicture) icon->SetSprite(picture);
    }
    // Raised last, so listeners find the text, colour and icon already in place.
    bigInfoShown.Raise(text);
}

Engine::Routine GameplayUI::BigInfoRoutine(float duration) {
    Show(bigInfoGO, true);
    const Engine::WaitForSeconds wait(duration);
    co_await wait;
    Show(bigInfoGO, false);
    // The routine clears its own handle at the end, so the next DisplayBigInfo does not try to
    // stop one that has finished.
    bigInfoCoroutine = {};
}

void GameplayUI::KillText(const std::string& name) {
    Engine::UI::Text* label = killText.Get();
    if (label == nullptr) return;
    if (Engine::Transform* parent = ParentOf(label)) {
        // Switching the parent off and on makes whatever starts on enabling start over, even when
        // the previous kill text is still showing.
        parent->gameObject()->SetActive(false);
        parent->gameObject()->SetActive(true);
    }
    // The name is escaped so that markup typed into it shows as plain characters. The prefix and
    // suffix are joined on unescaped.
    label->SetText(KillTextPrefix + Engine::UI::RichText::Escape(name) + KillTextSuffix);
}

void GameplayUI::ShowRevengePanel() {
    Engine::GameObject* panel = revengePanel.Get();
    if (panel == nullptr) return;
    panel->SetActive(true);
    auto* animation = panel->GetComponent<Engine::Animation>();
    if (animation != nullptr) animation->Play();
    // The panel stays for as long as its clip lasts. Without an animation the delay is 0, so the
    // hiding is scheduled with no wait.
    const float length = animation != nullptr ? animation->clipLength() : 0;
    ObjectRef held(panel);
    QuorScript::ScriptUtils::CallDelayed(length, [held] { Show(held, false); });
}

void GameplayUI::OpenPanelCopRevive() {
    CopRevive* panel = panelCopRevive.Get();
    if (panel == nullptr) return;
    panel->gameObject()->SetActive(true);
    panel->OpenPanelRevive();
}

void GameplayUI::SwitchCopHUD() {
    Show(softCurrencyInfo, false);
    Show(prisonerStoppedInfo, true);
    ResetPackButton(healButton);
    ResetPackButton(shieldButton);
    // Starts the count and its gauge at zero; earned is 0, so the "+" label is not touched.
    UpdateZudidunerStopped(0, 0);
}

void GameplayUI::UpdateZudidunerStopped(int count, int earned) {
    // The gain is shown and animated for a positive amount alone, so a plain refresh of the count
    // can pass 0.
    if (Engine::UI::Text* plus = prisonerValueEarned.Get(); plus != nullptr && earned > 0) {
        plus->SetText("+" + std::to_string(earned));
        if (auto* animation = plus->gameObject()->GetComponent<Engine::Animation>()) animation->Play();
    }
    ScrambleTo(prisonerText.Get(), count, 0.2f);
    if (Engine::UI::Image* gauge = fireCopPower.Get())
        if (Engine::RectLayout* rect = gauge->rectLayout())
            rect->SetSizeDelta({6.0f * static_cast<float>(count), 6.0f * static_cast<float>(count)});
}

void GameplayUI::OpenPanelGameOverChopperLeft(Match::ACTOR_TYPE type) {
    Show(textParent, false);
    Show(gameOverChopperLeftPanel, true);
    // COP has its own text; every other actor type gets the inmate's. The textParent hidden above
    // comes back with InitGameHUD.
    SetText(gameOverChopperLeftInfo, type == Match::ACTOR_TYPE::COP ? CopChopperLeftText : InmateChopperLeftText);
}

void GameplayUI::SetControls(bool thirdPerson) {
    // The controls going away first: the look pad and the look area feed the same registry
    // axes, and the one shown registers them only once the other has let them go.
    if (thirdPerson) {
        Show(lookPad, false);
        Show(lookArea, true);
        Show(shootBtn, true);
    } else {
        Show(shootBtn, false);
        Show(lookArea, false);
        Show(lookPad, true);
    }
}

}  // namespace Game
