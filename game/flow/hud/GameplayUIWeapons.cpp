// The panel's weapon side: the weapon slots, the ammunition stocks with their highlight and
// sliding panel, the current weapon's magazine and reload, the shoot button's lock and the
// weapon's reticle.

#include <string>

#include "framework/util/EngineHelper.h"
#include "game/flow/hud/GameplayUI.h"
#include "game/flow/hud/ImageFillTween.h"
#include "game/flow/input/LocalInput.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Waits.h"
#include "platform/engine/ui/LayoutRebuilder.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace Game {
namespace {

// Without a sprite the image is disabled as well as emptied, so an empty slot draws nothing; a
// later sprite enables it again.
void WeaponsShowPicture(Engine::UI::Image* image, const Engine::Texture2D* sprite) {
    if (image == nullptr) return;
    image->SetSprite(sprite);
    image->SetEnabled(sprite != nullptr);
}

void WeaponsSetText(const GameplayUI::TextRef& label, std::string text) {
    if (Engine::UI::Text* t = label.Get()) t->SetText(std::move(text));
}

void WeaponsShow(const GameplayUI::ObjectRef& object, bool shown) {
    if (Engine::GameObject* o = object.Get()) o->SetActive(shown);
}

// The panel's rectangle at a placement: x the left offset, y the right inset.
void WeaponsPlaceAmmoPanel(Engine::RectLayout* panel, float left, float right) {
    if (panel == nullptr) return;
    panel->SetOffsetMin({left, 0});
    panel->SetOffsetMax({-right, 0});
}

}  // namespace

// ---- Slots -------------------------------------------------------------------------------

void GameplayUI::SetInventorySlotState(std::int32_t slot, const Engine::Texture2D* weapon, Match::AMMUNITION_TYPES type) {
    // The sign is tested before the cast, since a negative slot turned into size_t would become a
    // huge index.
    if (slot < 0 || slot >= static_cast<std::int32_t>(inventory.size())) return;
    InventoryIcon& icon = inventory[static_cast<std::size_t>(slot)];
    // No weapon means an empty slot: both pictures are cleared and the ammunition type is not
    // looked at.
    if (weapon == nullptr) {
        WeaponsShowPicture(icon.weaponIcon.Get(), nullptr);
        WeaponsShowPicture(icon.munitionIcon.Get(), nullptr);
        return;
    }
    WeaponsShowPicture(icon.weaponIcon.Get(), weapon);
    const auto index = static_cast<std::size_t>(type);
    if (type != Match::AMMUNITION_TYPES::NONE && index < ammoSprites.size())
        WeaponsShowPicture(icon.munitionIcon.Get(), ammoSprites[index].Get());
}

// One pass sets every outline, so the old slot goes off as the new one comes on. A slot outside
// the range, such as -1, turns them all off.
void GameplayUI::SwitchWeaponVisual(std::int32_t slot) {
    for (std::size_t i = 0; i < inventory.size(); ++i) WeaponsShow(inventory[i].outline, static_cast<std::int32_t>(i) == slot);
}

// The texts belong to slots 1 and 2; slot 0 gets none here. The inventory must therefore have at
// least three entries.
void GameplayUI::SetInventoryText(const std::string& weapon1, const std::string& weapon2) {
    WeaponsSetText(inventory[1].ammoText, weapon1);
    WeaponsSetText(inventory[2].ammoText, weapon2);
}

void GameplayUI::SwitchWeapon(std::int32_t slot) {
    if (slot < 0 || slot > 2) return;
    // The tap is passed on as input: slots 0, 1 and 2 become 2, 3 and 4. The outline does not move
    // here; that is SwitchWeaponVisual's part.
    LocalInput::UIInput = slot + 2;
}

// ---- Stocks ------------------------------------------------------------------------------

void GameplayUI::SetAmmo(std::int32_t light, std::int32_t medium, std::int32_t heavy, std::int32_t special) {
    // The order must match that of ammunitions, which is read by the same index and may not hold
    // more than these four.
    const std::int32_t amounts[] = {light, medium, heavy, special};
    for (std::size_t i = 0; i < ammunitions.size(); ++i)
        if (AmmunitionIcon* stock = ammunitions[i].Get()) {
            if (Engine::UI::Text* label = stock->amount.Get()) label->SetText(std::to_string(amounts[i]));
        }
}

void GameplayUI::HighlightAmmunition(Match::AMMUNITION_TYPES type) {
    // A repeated call for the same type must not restart the growth that may still be running.
    if (type == currentAmmunitionHighlight) return;
    if (seq != nullptr && seq->IsActive()) seq->Kill();
    // A killed sequence may not reach its closing callback, which would have stopped the layout
    // routine, so that routine is stopped here before a new one starts.
    if (_host != nullptr && !updateHudRoutine.IsNone()) _host->StopCoroutine(updateHudRoutine);
    updateHudRoutine = {};
    seq = Tween::Tweens::MakeSequence();
    const auto highlighted = static_cast<std::size_t>(type);
    for (std::size_t i = 0; i < ammunitions.size(); ++i) {
        AmmunitionIcon* stock = ammunitions[i].Get();
        // The chosen stock is left out because it gets its own growth below; two scale tweens on
        // one transform would work against each other.
        if (stock == nullptr || i == highlighted) continue;
        Engine::Transform& t = *stock->transform();
        if (t.localScale() != Engine::Vector3::one())
            seq->Insert(0, Tween::TransformTweens::Scale(t, Engine::Vector3::one(), StockScaleBackSeconds));
    }
    // A type whose index lies outside the stocks makes none of them grow, so the call just returns
    // the enlarged ones to normal size.
    if (highlighted < ammunitions.size())
        if (AmmunitionIcon* stock = ammunitions[highlighted].Get())
            seq->Insert(0, Tween::TransformTweens::Scale(*stock->transform(),
                                                         Engine::Vector3(HighlightScale, HighlightScale, HighlightScale),
                                                         StockGrowSeconds));
    // The scales change over several frames, so the row has to be laid out again during the whole
    // sequence.
    if (_host != nullptr) updateHudRoutine = _host->StartCoroutine(RefreshStocksLayout());
    Engine::Behaviour* host = _host;
    // Appended after the scale tweens, which all start at 0, so it runs once the longest has ended
    // and stops the endless layout routine.
    seq->AppendCallback([this, host] {
        if (host != nullptr && !updateHudRoutine.IsNone()) host->StopCoroutine(updateHudRoutine);
        updateHudRoutine = {};
    });
    seq->Play();
    currentAmmunitionHighlight = type;
    Engine::Debug::Log("Seq play");
}

// Has no end of its own: the sequence's callback or the next HighlightAmmunition must stop it. The
// row is found through the first stock's parent; when that is missing, the pass does nothing and
// the loop goes on.
Engine::Routine GameplayUI::RefreshStocksLayout() {
    while (true) {
        AmmunitionIcon* first = ammunitions[0].Get();
        Engine::Transform* row = first != nullptr ? first->transform()->parent() : nullptr;
        if (Engine::RectLayout* layout = row != nullptr ? row->gameObject()->GetComponent<Engine::RectLayout>() : nullptr)
            Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*layout);
        co_await Engine::EndOfFrame{};
    }
}

// ---- Ammunition panel --------------------------------------------------------------------

void GameplayUI::StartMoveAmmoPanel(Engine::Vector2 from, Engine::Vector2 to) {
    if (_host == nullptr) return;
    // Two slides at once would both place the panel in the same frame, so the earlier one is
    // stopped first.
    if (!_ammoPanelSlide.IsNone()) _host->StopCoroutine(_ammoPanelSlide);
    _ammoPanelSlide = _host->StartCoroutine(MoveAmmoPanel(from, to));
}

Engine::Routine GameplayUI::MoveAmmoPanel(Engine::Vector2 from, Engine::Vector2 to) {
    float left = from.x, right = from.y, t = 0;
    while (t < 1) {
        // The speed is in slides per second: 2 makes the move last about half a second, whatever
        // the frame rate.
        t += speedAmmoPanelAnimation * Engine::Time::deltaTime();
        // Each step eases from where the panel stands, so it lands on `to` at t = 1.
        left = Engine::Mathf::SmoothStep(left, to.x, t);
        // SmoothStep limits t to 1, so a long last frame does not overshoot. Moving from 0 to 100
        // with t at 0.5 and then 1 gives 50 and then 100.
        right = Engine::Mathf::SmoothStep(right, to.y, t);
        WeaponsPlaceAmmoPanel(ammoPanel.Get(), left, right);
        co_await Engine::NextFrame{};
    }
    co_await Engine::NextFrame{};
    // Marks the slide as finished, so StartMoveAmmoPanel and InitGameHUD have nothing to stop.
    _ammoPanelSlide = {};
}

void GameplayUI::Update() {
    if (!ammoPanelIsOpened) return;
    // The timer has to fall below 0 before the panel closes, so the closing comes on a later frame
    // than the last subtraction.
    if (_currentAmmoPanelTimer >= 0) {
        _currentAmmoPanelTimer -= Engine::Time::deltaTime();
        return;
    }
    StartMoveAmmoPanel(openAmmoPanelAnchors, closeAmmoPanelAnchors);
    // Cleared as the slide starts, not when it ends, so that the next frame does not start it
    // again.
    ammoPanelIsOpened = false;
}

// ---- Magazine and reload -----------------------------------------------------------------

void GameplayUI::SetWeaponAmmo(bool unlimited, std::int32_t ammo, std::int32_t magazineSize, std::int32_t max,
                               Match::AMMUNITION_TYPES type) {
    // Unlimited ammunition just swaps the two displays. The texts, colour, icon and reticle keep
    // their last values until a limited weapon is set.
    if (unlimited) {
        WeaponsShow(unlimitedAmmoGO, true);
        WeaponsShow(limitedAmmoGO, false);
        return;
    }
    WeaponsShow(unlimitedAmmoGO, false);
    WeaponsShow(limitedAmmoGO, true);
    WeaponsSetText(ammoText, std::to_string(ammo));
    WeaponsSetText(allAmmoText, std::to_string(max));
    // Only the colour is set here, red at 0 rounds and black otherwise. How full the image is
    // belongs to Reload, CancelReload and SetNoAmmo.
    if (Engine::UI::Image* fill = ammoFill.Get()) fill->SetColor(ammo != 0 ? Engine::Color::black() : Engine::Color::red());
    const auto index = static_cast<std::size_t>(type);
    if (Engine::UI::Image* icon = currentWeaponAmmoType.Get(); icon != nullptr && index < ammoSprites.size())
        icon->SetSprite(ammoSprites[index].Get());
    if (MovingReticle* r = movingReticle.Get()) r->SetAmmo(static_cast<float>(ammo), static_cast<float>(magazineSize));
}

void GameplayUI::SetNoAmmo() {
    WeaponsSetText(ammoText, "---");
    if (Engine::UI::Image* fill = ammoFill.Get()) fill->SetFillAmount(0);
}

// Gives null when the button or its component is missing; both lock methods below accept that.
ButtonHandler* GameplayUI::shootButtonHandler() const {
    const Engine::GameObject* button = shootBtn.Get();
    return button != nullptr ? button->GetComponent<ButtonHandler>() : nullptr;
}

ShootButton* GameplayUI::shootButton() const {
    const Engine::GameObject* button = shootBtn.Get();
    return button != nullptr ? button->GetComponent<ShootButton>() : nullptr;
}

void GameplayUI::Reload(float seconds) {
    // The image is optional: without it the reticle, the lock and the shoot button still get the
    // reload.
    Engine::UI::Image* fill = ammoFill.Get();
    if (fill != nullptr) fill->SetFillAmount(0);
    if (MovingReticle* r = movingReticle.Get()) r->Reload(seconds);
    if (fill != nullptr) {
        fill->SetColor(Engine::Color::red());
        // An earlier fill still running would write the same amount as the new one, so it is
        // killed before being replaced.
        if (reloadTween != nullptr) reloadTween->Kill();
        reloadTween = TweenImageFill(*fill, 1.0f, seconds);
    }
    // The lock is not tied to the seconds: the button stays locked until SetButtonInteractable is
    // called for it.
    SetButtonNotInteractable(shootButtonHandler());
    if (ShootButton* shoot = shootButton()) shoot->LaunchReload(seconds);
}

// Also works with no reload under way: the magazine image is left full and the button unlocked.
// The red of Reload stays until SetWeaponAmmo sets the colour again.
void GameplayUI::CancelReload() {
    if (Engine::UI::Image* fill = ammoFill.Get()) fill->SetFillAmount(1);
    if (MovingReticle* r = movingReticle.Get()) r->CancelReload();
    if (reloadTween != nullptr) reloadTween->Kill();
    reloadTween = nullptr;
    if (ShootButton* shoot = shootButton()) shoot->CancelReload();
    SetButtonInteractable(shootButtonHandler());
}

void GameplayUI::SetButtonNotInteractable(ButtonHandler* button) {
    if (button == nullptr) return;
    // A finger may be on the button when the lock comes, so the press is dropped along with the
    // feedback.
    button->down = false;
    button->downFeedback = false;
    button->interactable = false;
    // A running press animation would pull against the return to the neutral scale, so it is
    // stopped first.
    Tween::Tweens::Kill(button->transform());
    Tween::TransformTweens::Scale(*button->transform(), button->neutralScale, ButtonScaleSeconds);
    if (Engine::UI::FadeGroup* fade = button->fadeSection.Get()) fade->SetAlpha(DimmedButtonAlpha);
}

// The down flag is not set back: a press dropped by the lock does not resume here.
void GameplayUI::SetButtonInteractable(ButtonHandler* button) {
    if (button == nullptr) return;
    button->interactable = true;
    button->downFeedback = true;
    if (Engine::UI::FadeGroup* fade = button->fadeSection.Get()) fade->SetAlpha(1);
}

// ---- Reticle -----------------------------------------------------------------------------

void GameplayUI::UpdateReticle(Engine::GameObject* parent, const Engine::GameObject* weaponReticle, bool onTarget) {
    // With no new reticle or no parent, the one in place stays untouched.
    if (weaponReticle == nullptr || parent == nullptr) return;
    // Clears the old reticle before the copy is added, since it would otherwise remain under the
    // same parent.
    Framework::EngineHelper::DestroyChildren(parent);
    Engine::GameObject* copy = Engine::Object::Instantiate(weaponReticle, parent->transform());
    Engine::Transform* t = copy->transform();
    // The copy comes with the model's own placement, so scale, offsets, position and rotation are
    // reset to fit the new parent.
    t->SetLocalScale(Engine::Vector3::one());
    if (auto* rect = copy->GetComponent<Engine::RectLayout>()) {
        rect->SetOffsetMin({0, 0});
        rect->SetOffsetMax({0, 0});
        rect->SetAnchoredPosition({0, 0});
    }
    t->SetLocalPosition(Engine::Vector3::zero());
    t->SetLocalRotation(Engine::Quaternion::identity());
    copy->SetActive(true);
    MovingReticle* placed = copy->GetComponent<MovingReticle>();
    // Assigned even when the copy has no such component: the handle is then empty, and
    // SetWeaponAmmo and Reload skip the reticle instead of reaching for the old one.
    movingReticle = Engine::Handle<MovingReticle>(placed);
    if (placed == nullptr) return;
    if (Engine::RectLayout* part = placed->movingReticle.Get()) part->gameObject()->SetActive(false);
    if (onTarget)
        if (Engine::RectLayout* centre = placed->hitbox.Get()) centre->SetAnchoredPosition({0, 0});
}

}  // namespace Game
