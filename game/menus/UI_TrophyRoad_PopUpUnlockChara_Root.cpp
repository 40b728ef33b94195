/*
 * Plays the unlock pop-up as a timeline of delayed calls, all scheduled when the data is bound.
 * The background fades in from 0 s, the character scales up from 0.1 s and is drawn unlocked at
 * 0.7 s, the title pops in at 0.8 s and the description at 1.0 s. The steps find each other by
 * their registered names. They share one static flag, which keeps clicks without effect until 1.2
 * s.
 */
#include "game/menus/UI_TrophyRoad_PopUpUnlockChara_Root.h"

#include <string>

#include "framework/script/host/ScriptUtils.h"
#include "framework/ui/animation/UIAnimation.h"
#include "framework/ui/screens/UIManager.h"
#include "framework/ui/utils/UIUtils.h"
#include "game/menus/internal/MenuScreens.h"
#include "game/menus/internal/TrophyRoadRewards.h"
#include "game/progression/CharacterData.h"
#include "game/progression/UserData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/tween/Tweens.h"

namespace Game {

using Framework::Any;
using Framework::QuorWin::QRWElement;
using Framework::UI::UIAnimation;
using Framework::UI::UIUtils;
using QuorScript::Host::ScriptUtils;

namespace {

// Shown, its running tweens stopped, then scaled from `from` to 1 with the ease.
void TrophyRoadUnlockScaleIn(QRWElement& element, float from, float duration, Tween::Ease ease) {
    UIUtils::SetVisible(&element, true);
    // An earlier tween still running on the same object would go on writing the scale against the
    // new one, so it is stopped first.
    Tween::Tweens::Kill(element.SceneObject());
    if (Tween::TweenerPtr tween = UIAnimation::TweenScale(&element, from, 1, duration)) tween->SetEase(ease);
}

}  // namespace

void UI_TrophyRoad_PopUpUnlockChara_Root::OnDataBind(QRWElement* root, QRWContainer*, Any data) {
    const SectionsData& section = TrophyRoadRewards::SectionOf(data);
    // The flag is static and keeps its value from one opening to the next; without this reset, a
    // second pop-up could be closed before its animation has played.
    clickable = false;
    // Each binding adds one to the count, so the pop-up must be bound once per unlocked character.
    UserData::SetNumberOfCharactersUnlocked(UserData::NumberOfCharactersUnlocked() + 1);
    CharacterData* characters = CharacterData::Instance();
    if (!characters) throw Base::NullReferenceException("No characters data");
    const CharacterStruct character = characters->GetCharacterStruct(section.rewardKey.value_or(""));
    const Any name[] = {Any(character.charaName.value_or(""))};
    UIUtils::SetText(&MenuScreens::Child(root, "RewardUnlockedTitle"), "{0} unlocked", name);
    UIUtils::SetText(&MenuScreens::Child(root, "Description"), "You can now choose to play with {0}", name);
    // Both elements take the same character picture; "LockImage" is the one ActiveChara hides
    // later.
    TrophyRoadRewards::ShowPicture(MenuScreens::Child(root, "CharaIcon"), character.renderTexture.Get());
    TrophyRoadRewards::ShowPicture(MenuScreens::Child(root, "LockImage"), character.renderTexture.Get());

    QRWElement& background = MenuScreens::Child(root, "Background");
    // The tween below is given only its target, so the starting opacity has to be set here.
    UIUtils::SetOpacity(&background, 0);
    // Hidden until their own step shows them: SetCharaScale for the container, SetScaleElement for
    // the two texts, ActiveChara for the halo.
    for (const char* id : {"RewardUnlockedTitle", "Description", "FrontContainer", "HaloParticles"})
        UIUtils::SetVisible(&MenuScreens::Child(root, id), false);
    UIAnimation::TweenAlpha(&background, 1, FadeInTime);

    const auto self = root->shared_from_this();
    // The four delays all count from the binding and not from one another, so changing one leaves
    // the others where they are.
    ScriptUtils::CallDelayed(CharaScaleDelay, self, "SetCharaScale", {});
    // The element itself travels as the call's argument, which lets SetScaleElement serve both the
    // title and the description.
    const Any title[] = {Any::Shared(MenuScreens::Child(root, "RewardUnlockedTitle").shared_from_this())};
    ScriptUtils::CallDelayed(TitleDelay, self, "SetScaleElement", title);
    const Any description[] = {Any::Shared(MenuScreens::Child(root, "Description").shared_from_this())};
    ScriptUtils::CallDelayed(DescriptionDelay, self, "SetScaleElement", description);
    // 1.2 s is when the description, started at 1.0 s, ends its 0.2 s scaling.
    ScriptUtils::CallDelayed(ClickableDelay, self, "ActiveClick", {});
}

void UI_TrophyRoad_PopUpUnlockChara_Root::OnClick(QRWElement*, QRWContainer*) {
    if (clickable) Framework::UI::UIManager::Instance()->CloseScreen(TrophyRoadRewards::UnlockWindow);
}

void UI_TrophyRoad_PopUpUnlockChara_Root::SetCharaScale(QRWElement* root) {
    // The tween library has no flash ease: the character grows at a steady pace.
    TrophyRoadUnlockScaleIn(MenuScreens::Child(root, "FrontContainer"), 0.2f, CharaScaleTime, Tween::Ease::Linear);
    // Runs as the scaling ends, 0.1 + 0.6 = 0.7 s after the binding and 0.1 s before the title.
    ScriptUtils::CallDelayed(CharaScaleTime, root->shared_from_this(), "ActiveChara", {});
}

void UI_TrophyRoad_PopUpUnlockChara_Root::ActiveChara(QRWElement* root) {
    UIUtils::SetVisible(&MenuScreens::Child(root, "LockImage"), false);
    QRWElement& halo = MenuScreens::Child(root, "HaloParticles");
    UIUtils::SetVisible(&halo, true);
    // A halo without its scene object is made visible, but no effect is started.
    if (Engine::GameObject* object = halo.SceneObject())
        for (Engine::ParticleSystem* effect : object->GetComponentsInChildren<Engine::ParticleSystem>()) effect->Play(false);
}

void UI_TrophyRoad_PopUpUnlockChara_Root::SetScaleElement(QRWElement*, QRWElement* element) {
    if (!element) throw Base::NullReferenceException("No element to pop in");
    TrophyRoadUnlockScaleIn(*element, 2, ElementScaleTime, Tween::Ease::OutBack);
}

void UI_TrophyRoad_PopUpUnlockChara_Root::ActiveClick(QRWElement*) { clickable = true; }

// The delayed calls look the steps up by these strings, so a renamed method must change here and
// in its CallDelayed.
void UI_TrophyRoad_PopUpUnlockChara_Root::Reflect(Framework::TypeBuilder<UI_TrophyRoad_PopUpUnlockChara_Root>& t) {
    t.Name("Game", "UI_TrophyRoad_PopUpUnlockChara_Root")
        .StaticMethod("OnDataBind", &OnDataBind, {"root", "window", "data"})
        .StaticMethod("OnClick", &OnClick, {"root", "window"})
        .StaticMethod("SetCharaScale", &SetCharaScale, {"root"})
        .StaticMethod("ActiveChara", &ActiveChara, {"root"})
        .StaticMethod("SetScaleElement", &SetScaleElement, {"root", "element"})
        .StaticMethod("ActiveClick", &ActiveClick, {"root"})
        .StaticField("clickable", &clickable);
}

}  // namespace Game
