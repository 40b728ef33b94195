/*
 * Credits a chest and reveals its contents one click at a time: coins first, then one card per
 * click. A chest arrives through OnDataBind or one of the InitPopUp methods, and its credited
 * rewards are kept in static state that the reveal methods read. The field step counts reveals and
 * picks the card, and stuffAnimStep orders the parts of one card. Timed steps are scheduled by
 * registered method name. When step passes the chest's rewardsNumber, the menu screen opens
 * instead.
 */
#include "game/menus/UI_PopUpChestOpening_PopUpChestOpening_Root.h"

#include <vector>

#include "framework/script/host/ScriptUtils.h"
#include "framework/ui/animation/UIAnimation.h"
#include "framework/ui/toolkit/widgets/QRWImage.h"
#include "framework/ui/toolkit/widgets/QRWProgressBar.h"
#include "framework/ui/utils/UIUtils.h"
#include "game/flow/hud/HUDManager.h"
#include "game/menus/internal/ChestParts.h"
#include "game/menus/internal/MenuScreens.h"
#include "game/progression/CharacterData.h"
#include "platform/base/Exception.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tweens.h"

namespace Game {

using Framework::Any;
using Framework::QuorWin::QRWImage;
using Framework::QuorWin::QRWProgressBar;
using Framework::UI::UIAnimation;
using Framework::UI::UIUtils;
using QuorScript::Host::ScriptUtils;
using Popup = UI_PopUpChestOpening_PopUpChestOpening_Root;

namespace {

// The update loop's id of the coin reveal scheduled for the end of the opening clip.
std::int64_t popUpChestPendingReveal = QuorScript::ScriptUtils::InvalidCall;
// The fixed-reward record this pop-up made last, freed when it makes the next.
Engine::Handle<ChestsData> popUpChestMadeRecord;

// Turns a kept weak reference into a usable element or throws. The returned reference does not
// keep the element alive, so it must not be stored beyond the current call.
Framework::QuorWin::QRWElement& PopUpChestContainer(const std::weak_ptr<Framework::QuorWin::QRWElement>& kept) {
    std::shared_ptr<Framework::QuorWin::QRWElement> container = kept.lock();
    if (!container || container->IsDestroyed()) throw Base::NullReferenceException("The chest pop-up's containers are not found");
    return *container;
}

// Looks the three containers up below the root unless they are still there.
void PopUpChestFindContainers(Framework::QuorWin::QRWElement* root) {
    const auto alive = [](const std::weak_ptr<Framework::QuorWin::QRWElement>& kept) {
        std::shared_ptr<Framework::QuorWin::QRWElement> element = kept.lock();
        return element && !element->IsDestroyed();
    };
    // One lost container is enough to look all three up again, so they always come from the same
    // root.
    if (alive(Popup::chestContainer) && alive(Popup::softContainer) && alive(Popup::stuffContainer)) return;
    Popup::chestContainer = MenuScreens::Child(root, "ContainerChest").shared_from_this();
    Popup::softContainer = MenuScreens::Child(root, "ContainerSoftCurrency").shared_from_this();
    Popup::stuffContainer = MenuScreens::Child(root, "ContainerStuff").shared_from_this();
    ChestParts::DressChestContainer(PopUpChestContainer(Popup::chestContainer));
}

// Shows one of the three containers and hides the other two.
void PopUpChestShowOnly(const std::weak_ptr<Framework::QuorWin::QRWElement>& shown) {
    // The match is by address, so callers must pass one of the three static members themselves; a
    // copy of the pointer would match none and hide all three.
    for (const auto* kept : {&Popup::chestContainer, &Popup::softContainer, &Popup::stuffContainer})
        UIUtils::SetVisible(&PopUpChestContainer(*kept), kept == &shown);
}

// A fixed-reward record becomes the pop-up's chest, and is credited.
void PopUpChestTakeRecord(Framework::QuorWin::QRWElement* root, ChestsData* record) {
    // The previous record is destroyed only if it is a different object, so passing the same
    // record again does not free the one about to be used.
    if (ChestsData* previous = popUpChestMadeRecord.Get(); previous && previous != record)
        Engine::AssetObject::DestroyImmediate(previous);
    popUpChestMadeRecord = Engine::Handle<ChestsData>(record);
    // The count restarts before the caller begins its reveal, otherwise the first card index would
    // be computed from the last chest's progress.
    Popup::step = 0;
    Popup::chest = Engine::Handle<ChestsData>(record);
    PopUpChestFindContainers(root);
    Popup::rewards = ChestCredit::CreditChest(*record);
}

// Without a chest the number is 0, so the next AnimStuffReward call goes straight to the menu
// screen.
std::int32_t PopUpChestRewardsNumber() {
    const ChestsData* current = Popup::chest.Get();
    return current ? current->rewardsNumber : 0;
}

// The tokens from the character's level to the next.
std::int32_t PopUpChestLevelCost(const CharacterData& characters, const std::string& character) {
    // The level itself is the index, so level 2 reads the third entry. A level past the table,
    // which has no further cost, throws instead of reading out of range.
    const std::int32_t level = characters.GetCharacterLevel(character);
    if (level < 0 || static_cast<std::size_t>(level) >= characters.tokensCostByLevel.size())
        throw Base::ArgumentOutOfRangeException("level", "No token cost for level " + std::to_string(level));
    return characters.tokensCostByLevel[static_cast<std::size_t>(level)];
}

CharacterData& PopUpChestCharacters() {
    CharacterData* characters = CharacterData::Instance();
    if (!characters) throw Base::NullReferenceException("No characters data");
    return *characters;
}

void PopUpChestGaugeText(QRWProgressBar& gauge, std::int32_t tokens, std::int32_t cost) {
    const Any args[] = {Any(tokens), Any(cost)};
    UIUtils::SetText(&MenuScreens::Child(&gauge, Popup::GaugeText), "{0}/{1}", args);
}

// The id of the scheduled call is dropped, so these calls cannot be cancelled later; card parts
// rely on the stuffAnimStep check to ignore calls that come out of turn.
void PopUpChestSchedule(Framework::QuorWin::QRWElement* root, float delay, std::string_view function, std::vector<Any> args) {
    ScriptUtils::CallDelayed(delay, root->shared_from_this(), function, args);
}

}  // namespace

void Popup::OnInit(QRWElement* root, QRWContainer*) {
    step = 0;
    // Clearing one reference is enough to make the lookup below run for all three, so containers
    // from an earlier root are not reused and the chest container is dressed again.
    chestContainer.reset();
    PopUpChestFindContainers(root);
}

void Popup::OnDataBind(QRWElement* root, QRWContainer*, Any data) {
    ChestsData* bound = data.TryGet<ChestsData>();
    // Data that is not a chest record is ignored and leaves the current state untouched.
    if (!bound) return;
    chest = Engine::Handle<ChestsData>(bound);
    PopUpChestFindContainers(root);
    // Everything is credited and saved before anything is revealed.
    rewards = ChestCredit::CreditChest(*bound);
    const std::int32_t r = bound->rewardsNumber;
    // The number selects the sequence: 0 shows coins only, 1 shows a single card only, and 2 or
    // more plays the chest opening, then coins, then one card fewer than the number.
    if (r == 0) {
        PopUpChestShowOnly(softContainer);
        AnimCoinsReward(root);
    } else if (r == 1) {
        PopUpChestShowOnly(stuffContainer);
        AnimStuffReward(root);
    } else if (r >= 2) {
        QRWElement& container = PopUpChestContainer(chestContainer);
        PopUpChestShowOnly(chestContainer);
        SetChest* parts = ChestParts::ChestOf(container);
        if (!parts || !parts->bottomTexture() || !parts->topTexture())
            throw Base::NullReferenceException("No chest picture in " + container.ToString());
        parts->bottomTexture()->SetMainTexture(bound->textureBot.Get());
        parts->topTexture()->SetMainTexture(bound->textureTop.Get());
        Engine::Animation* opening = ChestParts::AnimationOf(container);
        // Without an animation the length stays 0, so the coin reveal is scheduled with no delay.
        float length = 0;
        if (opening) {
            opening->Play();
            length = opening->clipLength();
        }
        popUpChestPendingReveal = ScriptUtils::CallDelayed(length, root->shared_from_this(), "AnimCoinsReward", {});
    }
}

void Popup::OnClick(QRWElement* root, QRWContainer*) {
    // Step 0 with the coins hidden means the chest is still opening; in any other state a click
    // moves on to the next card or to the end.
    if (step != 0 || PopUpChestContainer(softContainer).Visible()) {
        AnimStuffReward(root);
        return;
    }
    // A click during the opening reveals the coins now; the reveal waiting for the end of the
    // opening clip is dropped, so that it cannot show them again over a later card.
    if (popUpChestPendingReveal != QuorScript::ScriptUtils::InvalidCall) ScriptUtils::CancelCall(Any(popUpChestPendingReveal));
    popUpChestPendingReveal = QuorScript::ScriptUtils::InvalidCall;
    AnimCoinsReward(root);
}

void Popup::AnimCoinsReward(QRWElement* root) {
    QRWElement& soft = PopUpChestContainer(softContainer);
    // Stops a repeated coin reveal when neither the chest nor a card is showing. A chest with
    // number 0 is let through, because OnDataBind has already made the coin container the only
    // visible one.
    if (!PopUpChestContainer(chestContainer).Visible() && !PopUpChestContainer(stuffContainer).Visible() &&
        PopUpChestRewardsNumber() != 0)
        return;
    const Any args[] = {Any(rewards.coins)};
    UIUtils::SetText(&MenuScreens::Child(root, "CoinsNumber"), "{0}", args);
    PopUpChestShowOnly(softContainer);
    UIUtils::SetScale(&soft, Engine::Vector3(0, 0, 0));
    ChestParts::PlayReveal(soft);
    // Counting the coins as a reveal makes the next click go on to the cards.
    ++step;
}

void Popup::AnimStuffReward(QRWElement* root) {
    ++step;
    const std::int32_t r = PopUpChestRewardsNumber();
    // For a chest with number 3, the coins set step to 1, the cards use 2 and 3, and the next
    // click gives 4, which ends the sequence.
    if (r < step) {
        MenuScreens::Open(HUDManager::MenuScreen);
        return;
    }
    // Coins take the first step only in chests of 2 or more. With number 3, steps 2 and 3 give
    // cards 0 and 1; with number 1, step 1 gives card 0.
    const std::int32_t card = step - (r >= 2 ? 2 : 1);
    if (card < 0 || static_cast<std::size_t>(card) >= rewards.cards.size())
        throw Base::InvalidOperationException("No card was drawn for reveal step " + std::to_string(step));
    const ChestCard& drawn = rewards.cards[static_cast<std::size_t>(card)];
    CharacterData& characters = PopUpChestCharacters();
    const CharacterStruct character = characters.GetCharacterStruct(drawn.character);

    // Must be reset before the title is shown below, since AnimStuffPanelElement accepts part 0
    // only while this is 0.
    stuffAnimStep = 0;
    PopUpChestShowOnly(stuffContainer);
    QRWElement& title = MenuScreens::Child(root, "StuffTitle");
    UIUtils::SetText(&title, character.charaName.value_or(""), {});
    UIUtils::SetVisible(&title, false);
    AnimStuffPanelElement(root, &title, 0);

    auto& image = MenuScreens::ChildAs<QRWImage>(root, "StuffImage");
    UIUtils::SetVisible(&image, false);
    if (Widgets::Texture* picture = image.textureComponent()) picture->SetMainRenderTexture(character.renderTexture.Get());
    PopUpChestSchedule(root, 0.25f, "AnimStuffPanelElement", {image.AsScriptValue(), Any(std::int32_t{1})});

    QRWElement& number = MenuScreens::Child(root, "NumberContainer");
    UIUtils::SetVisible(&number, false);
    PopUpChestSchedule(root, 0.5f, "AnimStuffPanelElement", {number.AsScriptValue(), Any(std::int32_t{2})});

    // The tokens were credited before the reveal, so the starting count comes from the drawn card.
    // With 30 before, 20 drawn and a cost of 40, the gauge starts at 0.75, the total is 50 and the
    // target ratio is 1.25.
    const std::int32_t before = drawn.tokensBefore;
    const std::int32_t total = drawn.tokensBefore + drawn.tokens;
    currentValue = before;
    const Any tokenArgs[] = {Any(drawn.tokens)};
    UIUtils::SetText(&MenuScreens::Child(root, "StuffNumber"), "+{0}", tokenArgs);

    QRWElement& progress = MenuScreens::Child(root, "ProgressContainer");
    UIUtils::SetVisible(&progress, false);
    PopUpChestSchedule(root, 0.75f, "AnimStuffPanelElement", {progress.AsScriptValue(), Any(std::int32_t{3})});

    const std::int32_t cost = PopUpChestLevelCost(characters, drawn.character);
    const float ratio = static_cast<float>(total) / static_cast<float>(cost);
    auto& gauge = MenuScreens::ChildAs<QRWProgressBar>(root, "StuffProgressBar");
    gauge.SetValue(static_cast<float>(before) / static_cast<float>(cost));
    gauge.ProgressionColor = ratio < 1 ? TokensMissingColor : TokensFullColor;
    gauge.UpdateWidgets();
    PopUpChestGaugeText(gauge, before, cost);

    QRWElement& particle = MenuScreens::Child(root, "TokensParticle");
    // The last card's move may still be running; it is stopped before the reset so that it cannot
    // drag the particles away from the origin again.
    Tween::Tweens::Kill(particle.SceneObject());
    UIUtils::SetPos(&particle, 0, 0);
    // The particles start at 1 s, move from 1.55 s and arrive at 2 s; the gauge and its text start
    // at 1.65 s, while the particles are on their way.
    PopUpChestSchedule(root, 1, "StartTokensExplosion", {});
    PopUpChestSchedule(root, 1.65f, "AnimStuffGauge", {gauge.AsScriptValue(), Any(ratio)});
    PopUpChestSchedule(root, 1.65f, "AnimStuffText", {gauge.AsScriptValue(), Any(drawn.character), Any(total)});
}

// The record must have rewardsNumber 0: only the coin container is visible here, so
// AnimCoinsReward would return early for any other number.
void Popup::InitPopUpCoins(QRWElement* root, std::int32_t amount) {
    PopUpChestTakeRecord(root, ChestCredit::FixedCoins(amount));
    PopUpChestShowOnly(softContainer);
    AnimCoinsReward(root);
}

// The record must have rewardsNumber 1: 0 would open the menu screen at once, and 2 or more would
// give card index -1 at step 1 and throw.
void Popup::InitPopUpRandomCard(QRWElement* root, std::int32_t amount) {
    PopUpChestTakeRecord(root, ChestCredit::FixedTokens(amount));
    PopUpChestShowOnly(stuffContainer);
    AnimStuffReward(root);
}

void Popup::AnimStuffPanelElement(QRWElement*, QRWElement* element, std::int32_t part) {
    // Parts appear strictly in the order 0, 1, 2, 3. A delayed call whose number is not the
    // expected one, such as part 3 left from an earlier card while this one waits for part 1, does
    // nothing.
    if (part != stuffAnimStep) return;
    if (!element) throw Base::NullReferenceException("No card part to show");
    stuffAnimStep = part + 1;
    UIUtils::SetVisible(element, true);
    Tween::Tweens::Kill(element->SceneObject());
    if (Tween::TweenerPtr scale = UIAnimation::TweenScale(element, 2, 1, 0.2f)) scale->SetEase(Tween::Ease::OutBack);
}

void Popup::StartTokensExplosion(QRWElement* root) {
    QRWElement& particle = MenuScreens::Child(root, "TokensParticle");
    if (Engine::GameObject* object = particle.SceneObject())
        for (Engine::ParticleSystem* effect : object->GetComponentsInChildren<Engine::ParticleSystem>(true)) effect->Play();
    PopUpChestSchedule(root, 0.55f, "MoveTokensExplosion", {});
}

// The target position is read once, when the move starts, so the particles do not follow BGLevel
// if it moves afterwards.
void Popup::MoveTokensExplosion(QRWElement* root) {
    Engine::GameObject* target = MenuScreens::Child(root, "BGLevel").SceneObject();
    if (!target) throw Base::NullReferenceException("No scene object for BGLevel");
    UIAnimation::TweenPosition(&MenuScreens::Child(root, "TokensParticle"), target->transform()->position(), 0.45f);
}

void Popup::AnimStuffGauge(QRWElement* root, QRWElement* gauge, float ratio) {
    UIAnimation::TweenProgress(gauge, ratio, 0.5f);
    UIAnimation::TweenShake(&MenuScreens::Child(root, "ProgressContainer"), Engine::Vector3(1, 1, 0), 0.5f, false);
}

// Raises the shown count by one and schedules itself again until it reaches the total. The first
// step is immediate, so 20 tokens finish after 0.95 s, later than the 0.5 s gauge tween that
// started with them.
void Popup::AnimStuffText(QRWElement* root, QRWElement* gauge, const std::string& character, std::int32_t total) {
    if (currentValue >= total) return;
    auto* bar = dynamic_cast<QRWProgressBar*>(gauge);
    if (!bar) throw Base::InvalidCastException("The card's gauge is not a progress bar");
    ++currentValue;
    const std::int32_t cost = PopUpChestLevelCost(PopUpChestCharacters(), character);
    PopUpChestGaugeText(*bar, currentValue, cost);
    // The colour changes on reaching the cost, not on passing it: with a cost of 40, 39 still has
    // the missing colour and 40 the full one.
    bar->ProgressionColor = currentValue < cost ? TokensMissingColor : TokensFullColor;
    bar->UpdateWidgets();
    PopUpChestSchedule(root, 0.05f, "AnimStuffText", {gauge->AsScriptValue(), Any(character), Any(total)});
}

// The delayed calls find their methods by these names, so renaming one here also means changing
// the strings passed to PopUpChestSchedule and CallDelayed. The argument order must match as well.
void Popup::Reflect(Framework::TypeBuilder<Popup>& t) {
    t.Name("Game", "UI_PopUpChestOpening_PopUpChestOpening_Root")
        .StaticField("step", &step)
        .StaticField("stuffAnimStep", &stuffAnimStep)
        .StaticField("currentValue", &currentValue)
        .StaticMethod("OnInit", &OnInit, {"root", "window"})
        .StaticMethod("OnDataBind", &OnDataBind, {"root", "window", "data"})
        .StaticMethod("OnClick", &OnClick, {"root", "window"})
        .StaticMethod("AnimCoinsReward", &AnimCoinsReward, {"root"})
        .StaticMethod("AnimStuffReward", &AnimStuffReward, {"root"})
        .StaticMethod("InitPopUpCoins", &InitPopUpCoins, {"root", "amount"})
        .StaticMethod("InitPopUpRandomCard", &InitPopUpRandomCard, {"root", "amount"})
        .StaticMethod("AnimStuffPanelElement", &AnimStuffPanelElement, {"root", "element", "step"})
        .StaticMethod("StartTokensExplosion", &StartTokensExplosion, {"root"})
        .StaticMethod("MoveTokensExplosion", &MoveTokensExplosion, {"root"})
        .StaticMethod("AnimStuffGauge", &AnimStuffGauge, {"root", "gauge", "ratio"})
        .StaticMethod("AnimStuffText", &AnimStuffText, {"root", "gauge", "character", "total"});
}

}  // namespace Game
