/*
 * Shows one character's level, costs and stats, and sells level-ups with a short animation.
 * OnDataBind fills the window, binds its two buttons and ends in SetStats, which stores the price
 * in upgradePrice; LevelUpChara charges that stored price, so SetStats must have run for the same
 * character before it. After a payment AnimStatLevelUp runs for each stat that gained points, and
 * StopAnimation and OnAnimationEnding follow as delayed calls. isAnimating spans that chain and
 * refuses further level-ups meanwhile; like upgradePrice, it is shared by the static methods
 * rather than kept per window.
 */
#include "game/menus/UI_CharactersMenu_CharacterStats_Root.h"

#include <array>
#include <cmath>

#include "core/util/TypeHelper.h"
#include "framework/app/TrackingManager.h"
#include "framework/script/host/ScriptUtils.h"
#include "framework/ui/animation/UIAnimation.h"
#include "framework/ui/toolkit/widgets/QRWProgressBar.h"
#include "framework/ui/utils/UIUtils.h"
#include "game/flow/hud/HUDManager.h"
#include "game/menus/internal/CharacterProgress.h"
#include "game/menus/internal/MenuScreens.h"
#include "game/progression/UserData.h"
#include "platform/base/Exception.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/tween/Tweens.h"

namespace Game {

using Framework::Any;
using Framework::QuorWin::QRWElement;
using Framework::QuorWin::QRWProgressBar;
using Framework::UI::UIAnimation;
using Framework::UI::UIUtils;
using StatsWindow = UI_CharactersMenu_CharacterStats_Root;

namespace {

// The elements of one stat: its gauge (a progress bar with the label "Value", the slider
// "SecondaryValue" of the next level and "ForegroundBack"), its level-up preview (container
// and text) and the text of its gain after a level-up.
struct StatsShownStat {
    const char* gauge;
    const char* container;
    const char* preview;
    const char* gain;
    // Points to the stat's field in Ameliorator::Stats; StatsBaseOf applies it to a character's
    // base stats, so one loop can serve every stat.
    float Ameliorator::Stats::*base;
};
// Binding, refreshing and levelling up all loop over this table. A new row is enough to add a
// stat, provided the layout has elements with these names, since they are looked up by text.
constexpr std::array<StatsShownStat, 3> StatsShown{{
    {"SpeedGauge", "SpeedLevelUpContainer", "SpeedValueLevelUp", "SpeedValueEarned", &Ameliorator::Stats::moveSpeed},
    {"HealthGauge", "HealthLevelUpContainer", "HealthValueLevelUp", "HealthValueEarned", &Ameliorator::Stats::baseHP},
    {"PowerGauge", "PowerLevelUpContainer", "PowerValueLevelUp", "PowerValueEarned", &Ameliorator::Stats::damages},
}};
// The gauges use the same name for their label, so it has to be looked up under its own gauge and
// not under the root.
constexpr const char* StatsGaugeLabel = "Value";

CharacterData& StatsCharacters() {
    CharacterData* characters = CharacterData::Instance();
    if (!characters) throw Base::NullReferenceException("No characters data");
    return *characters;
}

float StatsBaseOf(const CharacterStruct& character, const StatsShownStat& stat) {
    if (!character.baseStats) throw Base::NullReferenceException("No base stats for " + character.key.value_or(""));
    return character.baseStats->stats.*(stat.base);
}

// The whole points the stat gains from one level to the next.
std::int32_t StatsGain(const CharacterData& characters, float base, std::int32_t level) {
    // Each level is floored before subtracting, so the gain matches the whole numbers the gauge
    // label shows: 11.9 to 12.6 gives 12 - 11 = 1, while 11.1 to 11.9 gives 0.
    return static_cast<std::int32_t>(std::floor(characters.GetCurrentStats(level + 1, base)) -
                                     std::floor(characters.GetCurrentStats(level, base)));
}

void StatsShowCoins(QRWElement* root) {
    const Any coins[] = {Any(UserData::Coins())};
    UIUtils::SetText(&MenuScreens::Child(root, "CoinsNumber"), "{0}", coins);
}

// Every particle effect under the element plays, or stops.
void StatsPlayParticles(QRWElement& element, bool play) {
    Engine::GameObject* o = element.SceneObject();
    // An element without a scene object has no effects to switch, so this is not an error.
    if (!o) return;
    for (Engine::ParticleSystem* system : o->GetComponentsInChildren<Engine::ParticleSystem>(true)) {
        if (play) {
            system->Play();
        } else {
            system->Stop();
        }
    }
}

void StatsTint(QRWElement* label, const Engine::Color& from, const Engine::Color& to) {
    // The share says how far the colour moves from the first towards the second: 0 would keep the
    // first, 1 would give the second. AnimStatLevelUp goes from white to the tint, and
    // StopAnimation swaps the two ends.
    UIUtils::SetTextColor(label, Engine::Color::LerpUnclamped(from, to, StatsWindow::LevelUpTintShare));
}

std::string StatsFlag(bool flag) { return Framework::TypeHelper::InvariantText(Any(flag)); }

}  // namespace

// Puts the whole window into the resting state for this character, including what an earlier
// level-up animation may have left behind.
void UI_CharactersMenu_CharacterStats_Root::OnDataBind(QRWElement* root, QRWContainer*, const CharacterStruct& character) {
    CharacterData& characters = StatsCharacters();
    const std::string key = character.key.value_or("");
    StatsShowCoins(root);
    const bool unlocked = characters.IsCharacterUnlocked(key);
    CharacterProgress::ShowPicture(MenuScreens::Child(root, "CharacterImage"), character.renderTexture.Get());
    CharacterProgress::ShowPicture(MenuScreens::Child(root, "Lock"), character.renderTexture.Get());
    UIUtils::SetVisible(&MenuScreens::Child(root, "Lock"), !unlocked);
    UIUtils::SetVisible(&MenuScreens::Child(root, "SpotLight"), unlocked);
    UIUtils::SetText(&MenuScreens::Child(root, "Name"), Any(character.charaName.value_or("")));
    CharacterProgress::ShowTokenBar(root, characters, key);
    CharacterProgress::ShowLevel(root, characters.GetCharacterLevel(key));

    std::shared_ptr<QRWElement> self = root->shared_from_this();
    QRWElement& select = MenuScreens::Child(root, "SelectButton");
    UIUtils::SetVisible(&select, unlocked);
    // Handlers are bound by name, so the text must match a method registered in Reflect; the
    // character passed here arrives as the parameter after the root.
    select.BindClick(self, "SelectCharacter", {Any(character)});
    MenuScreens::Child(root, "UpgradeButton").BindClick(self, "LevelUpChara", {Any(character)});

    // Undoes what AnimStatLevelUp changes: it hides the containers, enlarges the halo and starts
    // its particles. The gain texts are put back to scale 0 by SetStats.
    for (const StatsShownStat& stat : StatsShown) UIUtils::SetVisible(&MenuScreens::Child(root, stat.container), true);
    QRWElement& halo = MenuScreens::Child(root, "Halo");
    UIUtils::SetScale(&halo, 0);
    StatsPlayParticles(halo, false);
    SetStats(root, character);
}

// Refreshes everything that depends on the level: button, price, gauges and previews. It runs at
// binding and again after each paid level-up, and reads the level from the profile each time, so
// it must come after LevelUpCharcter.
void UI_CharactersMenu_CharacterStats_Root::SetStats(QRWElement* root, const CharacterStruct& character) {
    CharacterData& characters = StatsCharacters();
    const std::string key = character.key.value_or("");
    const std::int32_t level = characters.GetCharacterLevel(key);
    QRWElement& upgrade = MenuScreens::Child(root, "UpgradeButton");
    UIUtils::SetVisible(&upgrade, characters.IsCharacterUnlocked(key));
    const std::int32_t coinsCost = CharacterProgress::CostAt(characters.coinsCostByLevel, level);
    // Both currencies must cover the cost of the current level. This only switches the look of the
    // button; LevelUpChara makes its own check when clicked.
    const bool affordable = characters.GetCharacterTokens(key) >= CharacterProgress::CostAt(characters.tokensCostByLevel, level) &&
                            UserData::Coins() >= coinsCost;
    UIUtils::SetVisible(&MenuScreens::Child(root, "ButtonOn"), affordable);
    // Kept for LevelUpChara, so the amount charged is the one shown here.
    upgradePrice = coinsCost;
    const Any price[] = {Any(upgradePrice)};
    UIUtils::SetText(&MenuScreens::Child(root, "Price"), "{0}", price);

    for (const StatsShownStat& stat : StatsShown) {
        const float base = StatsBaseOf(character, stat);
        const float now = characters.GetCurrentStats(level, base);
        const float next = characters.GetCurrentStats(level + 1, base);
        auto& gauge = MenuScreens::ChildAs<QRWProgressBar>(root, stat.gauge);
        const Any shown[] = {Any(static_cast<std::int32_t>(std::floor(now)))};
        UIUtils::SetText(&MenuScreens::Child(&gauge, StatsGaugeLabel), "{0}", shown);
        // The bar uses the exact value while the label shows it floored. With a full value of 200,
        // a stat of 50.5 would read 50 and fill 0.2525 of the bar.
        gauge.SetValue(now / GaugeFullValue);
        MenuScreens::ChildAs<QRWProgressBar>(&gauge, "SecondaryValue").SetValue(next / GaugeFullValue);

        const std::int32_t gain = StatsGain(characters, base, level);
        QRWElement& preview = MenuScreens::Child(root, stat.preview);
        const Any gainArgs[] = {Any(gain)};
        UIUtils::SetText(&preview, "+ {0}", gainArgs);
        // Hidden by scale, not by visibility, because AnimStatLevelUp grows it from 0. After a
        // level-up this line runs when that tween has already been started, which does no harm to
        // it as both begin at 0.
        UIUtils::SetScale(&MenuScreens::Child(root, stat.gain), 0);
        // Relies on the button's visibility having been set above: a locked character gets no
        // preview, and neither does a stat whose next level adds no whole point.
        const bool previewed = gain >= 1 && upgrade.Visible();
        UIUtils::SetVisible(&preview, previewed);
        UIUtils::SetVisible(&MenuScreens::Child(&gauge, "ForegroundBack"), previewed);
    }
}

void UI_CharactersMenu_CharacterStats_Root::LevelUpChara(QRWElement* root, const CharacterStruct& character) {
    // A click during the animation is dropped before anything is logged or paid.
    if (isAnimating) return;
    CharacterData& characters = StatsCharacters();
    const std::string key = character.key.value_or("");
    // The level and its token cost are read before the level changes; the payment and the gains
    // below both refer to this old level.
    const std::int32_t level = characters.GetCharacterLevel(key);
    const std::int32_t tokenCost = CharacterProgress::CostAt(characters.tokensCostByLevel, level);
    const bool success = UserData::Coins() >= upgradePrice && characters.GetCharacterTokens(key) >= tokenCost;
    // Logged before the result is acted on, so refused attempts are recorded too, with their
    // success flag false.
    Framework::TrackingManager::Instance()->LogEvent("LevelUp", {"Player", character.charaName.value_or("")},
                                                     {"level", std::to_string(level)}, {"Price", std::to_string(upgradePrice)},
                                                     {"Success", StatsFlag(success)});
    if (!success) return;

    HUDManager* hud = HUDManager::Instance();
    // Checked before the first change, so without a HUD manager neither coins, tokens nor level
    // are touched.
    if (!hud) throw Base::NullReferenceException("No HUD manager to pay the level-up");
    hud->ChangeCoinsValue(-upgradePrice);
    StatsShowCoins(root);
    // Costs are paid by adding a negative amount: a cost of 10 tokens adds -10.
    characters.AddCharacterTokens(key, -tokenCost);
    characters.LevelUpCharcter(key);
    for (const StatsShownStat& stat : StatsShown) {
        // Uses the old level, so this is the gain just bought. Had the level been read again after
        // LevelUpCharcter, the text would show the gain of the following level.
        const std::int32_t gain = StatsGain(characters, StatsBaseOf(character, stat), level);
        // A stat without a whole point gained is not animated. If none gains, isAnimating stays
        // false and the next level-up can be bought at once.
        if (gain <= 0) continue;
        QRWElement& gauge = MenuScreens::Child(root, stat.gauge);
        AnimStatLevelUp(root, &MenuScreens::Child(root, stat.container), &MenuScreens::Child(root, stat.gain),
                        &MenuScreens::Child(&gauge, StatsGaugeLabel), gain);
    }
    CharacterProgress::ShowTokenBar(root, characters, key);
    CharacterProgress::ShowLevel(root, characters.GetCharacterLevel(key));
    SetStats(root, character);
}

void UI_CharactersMenu_CharacterStats_Root::SelectCharacter(QRWElement* root, const CharacterStruct& character) {
    // Stored before the switch starts, so the screen opened afterwards can already read the new
    // selection. A character without a key is stored as an empty string.
    UserData::SetSelectedCharacter(character.key.value_or(""));
    MenuScreens::SwitchWithTransition(root, "OpenCharacterMenu");
}

// Starts the animation of one stat and schedules its end. The gain text grows during
// GainScaleTime, StopAnimation runs after GainShowTime and shrinks it again, and OnAnimationEnding
// follows one more GainScaleTime later. With times of 2 and 0.3, level-ups would be refused for
// about 2.3.
void UI_CharactersMenu_CharacterStats_Root::AnimStatLevelUp(QRWElement* root, QRWElement* container, QRWElement* gainText,
                                                            QRWElement* gaugeLabel, std::int32_t gain) {
    if (!root || !container || !gainText || !gaugeLabel) throw Base::NullReferenceException("No stat to animate");
    isAnimating = true;
    UIUtils::SetTextColor(gaugeLabel, Engine::Color::white());
    StatsTint(gaugeLabel, Engine::Color::white(), LevelUpTint);
    // The shrinking tween of the previous level-up lasts as long as the delay that clears
    // isAnimating, so it may still be in its last step; it is stopped here so that it cannot pull
    // the new text back to 0.
    if (Engine::GameObject* o = gainText->SceneObject()) Tween::Tweens::Kill(o);
    UIUtils::SetScale(gainText, 0);
    const Any gainArgs[] = {Any(gain)};
    UIUtils::SetText(gainText, "+{0}", gainArgs);
    UIUtils::SetVisible(container, false);
    UIAnimation::TweenScale(gainText, 0, 1, GainScaleTime);
    // The order must be that of StopAnimation's parameters after the root, since the call is made
    // by name and the compiler cannot check it.
    const Any elements[] = {Any(container->shared_from_this()), Any(gainText->shared_from_this()),
                            Any(gaugeLabel->shared_from_this())};
    QuorScript::Host::ScriptUtils::CallDelayed(GainShowTime, root->shared_from_this(), "StopAnimation", elements);
    UIAnimation::TweenScale(&MenuScreens::Child(root, "UpgradeButton"), 1, 1.2f, 0.2f);
    // The button and the halo are shared by all stats, so when several stats gain points these
    // effects are started once for each of them with the same values.
    QRWElement& halo = MenuScreens::Child(root, "Halo");
    UIAnimation::TweenScale(&halo, 0.2f, 2, 0.1f);
    StatsPlayParticles(halo, true);
}

void UI_CharactersMenu_CharacterStats_Root::StopAnimation(QRWElement* root, QRWElement* container, QRWElement* gainText,
                                                          QRWElement* gaugeLabel) {
    // The animation ends once its time has passed, whatever has scaled the gauge's label
    // meanwhile: waiting for a scale of exactly 1 could keep every later level-up refused.
    if (!root || !container || !gainText || !gaugeLabel) throw Base::NullReferenceException("No stat to stop animating");
    StatsTint(gaugeLabel, LevelUpTint, Engine::Color::white());
    UIAnimation::TweenScale(gainText, 1, 0, GainScaleTime);
    // The preview comes back with fresh text: SetStats rewrote it for the new level while the
    // container was hidden.
    UIUtils::SetVisible(container, true);
    // The delay equals the time of the shrinking tween, so level-ups are allowed again about when
    // the gain text has gone.
    QuorScript::Host::ScriptUtils::CallDelayed(GainScaleTime, root->shared_from_this(), "OnAnimationEnding", {});
}

// Runs once for each animated stat. The first call already clears the flag, and the others repeat
// the same closing effects.
void UI_CharactersMenu_CharacterStats_Root::OnAnimationEnding(QRWElement* root) {
    isAnimating = false;
    QRWElement& halo = MenuScreens::Child(root, "Halo");
    UIAnimation::TweenScale(&halo, 2, 0, 0.6f);
    StatsPlayParticles(halo, false);
}

// Handed by name to SwitchWithTransition in SelectCharacter. Despite its name, it opens
// "MainWindow".
void UI_CharactersMenu_CharacterStats_Root::OpenCharacterMenu(QRWElement*) { MenuScreens::Open("MainWindow"); }

void UI_CharactersMenu_CharacterStats_Root::Reflect(Framework::TypeBuilder<UI_CharactersMenu_CharacterStats_Root>& t) {
    // These names are what BindClick, CallDelayed and SwitchWithTransition are given as text
    // above. Renaming a method means changing both places, as a mismatch still compiles.
    t.Name("Game", "UI_CharactersMenu_CharacterStats_Root")
        .StaticMethod("OnDataBind", &OnDataBind, {"root", "window", "character"})
        .StaticMethod("SetStats", &SetStats, {"root", "character"})
        .StaticMethod("LevelUpChara", &LevelUpChara, {"root", "character"})
        .StaticMethod("SelectCharacter", &SelectCharacter, {"root", "character"})
        .StaticMethod("AnimStatLevelUp", &AnimStatLevelUp, {"root", "container", "gainText", "gaugeLabel", "gain"})
        .StaticMethod("StopAnimation", &StopAnimation, {"root", "container", "gainText", "gaugeLabel"})
        .StaticMethod("OnAnimationEnding", &OnAnimationEnding, {"root"})
        .StaticMethod("OpenCharacterMenu", &OpenCharacterMenu, {"root"});
}

}  // namespace Game
