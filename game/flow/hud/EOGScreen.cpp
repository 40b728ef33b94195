/*
 * Turns the match record into the end-of-game display in two phases. Fill writes the texts and
 * puts the groups in their hidden starting state within the state change itself; FillRoutine then
 * reveals them over time. Both read the outcome stored in _info, and both work on the same shared
 * record, which the routine also changes when it adds the cop bonus. The pop-ins rely on the
 * scales set beforehand, so Fill has to run before the routine.
 */
#include "game/flow/hud/EOGScreen.h"

#include <string>
#include <type_traits>

#include "game/flow/GameManager.h"
#include "game/flow/assets/TimersDataAsset.h"
#include "game/common/CharacterPreview.h"
#include "game/flow/hud/CopBonus.h"
#include "game/flow/hud/TrophyCountUp.h"
#include "game/progression/CharacterData.h"
#include "game/progression/TrophiesData.h"
#include "game/progression/UserData.h"
#include "platform/base/Culture.h"
#include "platform/base/Format.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Waits.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace Game {
namespace {

// An absent object is skipped, so a layout may leave out parts of the screen.
void ShowScreenObject(const Engine::Handle<Engine::GameObject>& object, bool shown) {
    if (Engine::GameObject* o = object.Get()) o->SetActive(shown);
}

void SetScreenText(const Engine::Handle<Engine::UI::Text>& label, std::string text) {
    if (Engine::UI::Text* t = label.Get()) t->SetText(std::move(text));
}

// A number in the invariant form: "0" without decimals (a half away from zero), "" the
// shortest text that reads back.
std::string Number(double value, const char* format) {
    return Base::FormatArg(value).ToString(format, Base::Culture::Invariant());
}

std::string Plus(std::int32_t value) { return "+" + std::to_string(value); }

void ShowBar(RankBar* bar, const TrophyCountUp& count) {
    if (bar == nullptr) return;
    bar->SetLeague(count.league());
    bar->FillTrophies(count.CounterText(), count.Completion());
}

}  // namespace

void EOGScreen::Awake() {
    // The callback captures this screen, so the handler is kept for OnDestroy to remove; otherwise
    // the event would go on calling a destroyed object.
    _onGameState = GameManager::onGameStateChanged().Add(
        [this](GAMESTATES state, GAMESTATES_INFO info) { OnGameStateChanged(state, info); });
}

void EOGScreen::OnDestroy() { GameManager::onGameStateChanged().Remove(_onGameState); }

void EOGScreen::OnGameStateChanged(GAMESTATES state, GAMESTATES_INFO info) {
    if (state != GAMESTATES::GAME_OVER) return;
    // Stored before Fill, which picks the headers and notices by it; the routine reads it again
    // later for the cop bonus.
    _info = info;
    Fill();
    // A second game over starts the sequence afresh rather than running two at once.
    StopCoroutine(_fill);
    _fill = StartCoroutine(FillRoutine());
}

void EOGScreen::Fill() {
    const EndOfGameInfo& record = UserData::EOGinfo;
    // PopIn grows an object from whatever scale it has, so the start scale is set here. It also
    // undoes the full size and visibility left by an earlier run.
    for (const Engine::Handle<Engine::GameObject>* group :
         {&characterMenu, &rankMenu, &statsMenu, &rewardsMenu, &playAgainButton, &quitButton}) {
        if (Engine::GameObject* o = group->Get()) {
            o->SetActive(false);
            o->transform()->SetLocalScale(startScaleAnim);
        }
    }

    ICharacterPreview* preview = ICharacterPreview::current();
    if (const CharacterData* characters = CharacterData::Instance()) {
        const std::string key = UserData::SelectedCharacter().value_or("");
        const CharacterStruct character = characters->GetCharacterStruct(key);
        if (preview != nullptr) preview->ShowSpecificCharacter(key, false);
        if (Engine::UI::RawImage* hero = heroImage.Get()) hero->SetTexture(character.renderTexture.Get());
    }

    const bool victory = _info == GAMESTATES_INFO::VICTORY;
    const bool disconnected = _info == GAMESTATES_INFO::DISCONNECTED;
    ShowScreenObject(gameOverGroup, !victory);
    ShowScreenObject(victoryGroup, victory);
    SetScreenText(trophiesText, "");
    ShowScreenObject(trophiesTexts, !disconnected);
    ShowScreenObject(rankTexts, !disconnected);
    ShowScreenObject(discoText, disconnected);
    // Entry 0 shows for rank 1, entry 1 for rank 2 and so on; a rank beyond the list shows none.
    // Without a victory the entries are left as they were.
    if (victory)
        for (std::size_t i = 0; i < podiumRanks.size(); ++i)
            ShowScreenObject(podiumRanks[i], record.rank == static_cast<std::int32_t>(i) + 1);

    SetScreenText(rankNbr, "#" + std::to_string(record.rank));
    for (const Engine::Handle<Engine::UI::Text>& total : rankTots) SetScreenText(total, "/" + std::to_string(record.totalInmate));
    SetScreenText(kills, std::to_string(record.totalFrags));
    // The cast comes before the division to keep the fraction, and no shots at all count as 0
    // instead of dividing by zero. 3 hits of 8 shots give 37.5, shown as "38%".
    const double shotShare = record.shotsFired != 0 ? static_cast<double>(record.hits) / record.shotsFired * 100 : 0;
    SetScreenText(accuracy, Number(shotShare, "0") + "%");
    SetScreenText(bestWeap, record.bestWeaponID.value_or(""));
    SetScreenText(destruction, "$" + Number(record.destruction, ""));
    SetScreenText(time, record.gameTime.value_or(""));
    SetScreenText(distance, Number(record.distanceWalked, "0") + "m");

    // Hidden until the routine has a bonus to count.
    ShowScreenObject(copsSection, false);
    SetScreenText(smallTokenText, Plus(record.collectedToken_Small));
    SetScreenText(bigTokenText, Plus(record.collectedToken_Big));

    if (preview != nullptr) preview->ShowSpecificCharacter(CopCharacter, false);
    // The shadow follows the cop picture's own active flag, whatever the state of its parents, and
    // is hidden when there is no picture.
    if (Engine::GameObject* shadow = shadowCop.Get()) {
        const Engine::UI::RawImage* cop = copImage.Get();
        shadow->SetActive(cop != nullptr && cop->gameObject()->activeSelf());
    }

    // No gain and no duration: the bar stands at the trophies and league from before the match,
    // the point from which the routine counts up.
    ShowBar(rankBar.Get(), TrophyCountUp(TrophiesData::Instance(), record.previousTrophies, record.previousLeague, 0, 0));
}

void EOGScreen::PopIn(Engine::GameObject* object, Tween::TweenerPtr& tween) {
    if (object == nullptr) return;
    object->SetActive(true);
    // An earlier tween on the same object is stopped first, or the two would both write its scale.
    // The caller's slot then holds the new one, so each animated object needs a slot of its own.
    if (tween) tween->Kill();
    tween = Tween::TransformTweens::Scale(*object->transform(), Engine::Vector3(1, 1, 1), popInDuration);
    tween->SetEase(Tween::Ease::OutBack);
}

// Handles to components are resolved to the object that carries them, and an empty handle ends as
// null, which the other overload ignores. The compile-time branch lets one template take both
// kinds of handle.
template <class T>
void EOGScreen::PopIn(const Engine::Handle<T>& object, Tween::TweenerPtr& tween) {
    T* o = object.Get();
    if constexpr (std::is_same_v<T, Engine::GameObject>)
        PopIn(o, tween);
    else
        PopIn(o != nullptr ? o->gameObject() : nullptr, tween);
}

Engine::Routine EOGScreen::FillRoutine() {
    EndOfGameInfo& record = UserData::EOGinfo;
    // The display writes EOGTimerDuration on the same state change, so the timers are read only
    // after the frame's end, when that has happened whichever handler ran first.
    co_await Engine::EndOfFrame{};
    const TimersDataAsset* timers = TimersDataAsset::Instance();
    const float cover =
        timers != nullptr ? timers->EOGTimerDuration + timers->safeSwitchTime() + timers->defaultFadeDuration : 0;
    co_await Engine::WaitForSeconds(cover);

    PopIn(characterMenu, _characterMenuTween);
    co_await Engine::WaitForSeconds(AfterCharacter);

    PopIn(rankMenu, _rankMenuTween);
    if (Engine::UI::Text* gain = trophiesText.Get()) {
        Engine::Handle<Engine::UI::Text> held(gain);
        if (_trophiesTextTween) _trophiesTextTween->Kill();
        // Only a gain gets a sign added: 12 becomes "+12", while 0 stays "0" and -5 already
        // carries its own.
        _trophiesTextTween = Tween::Tweens::ScrambleNumerals(
            record.trophyGains >= 1 ? Plus(record.trophyGains) : std::to_string(record.trophyGains), TrophiesScramble,
            [held](const std::string& text) {
                if (Engine::UI::Text* t = held.Get()) t->SetText(text);
            });
        _trophiesTextTween->SetTarget(gain);
    }
    co_await Engine::WaitForSeconds(AfterRank);

    TrophyCountUp count(TrophiesData::Instance(), record.previousTrophies, record.previousLeague, record.trophyGains,
                        countUpDuration);
    // Each step is drawn before the condition is tested again, so the last state reached is also
    // the last one shown. A count that isn't running from the start skips the loop and leaves the
    // bar as Fill drew it.
    while (count.Running()) {
        count.Step(Engine::Time::deltaTime());
        ShowBar(rankBar.Get(), count);
        co_await Engine::NextFrame{};
    }
    co_await Engine::WaitForSeconds(AfterTrophies);

    PopIn(statsMenu, _statsMenuTween);
    co_await Engine::WaitForSeconds(AfterStats);
    PopIn(rewardsMenu, _rewardsMenuTween);
    co_await Engine::WaitForSeconds(AfterRewards);

    const std::int32_t bonus = CopBonus(record, _info);
    if (bonus < 1) {
        co_await Engine::WaitForSeconds(NoCopBonus);
    } else {
        // Taken before the bonus is added to the record, as the starting point of the ticking
        // below. With 4 tokens and a bonus of 3 the record goes to 7 and the text runs "+5", "+6",
        // "+7", one tick every 0.1 seconds.
        std::int32_t shown = record.collectedToken_Small;
        ShowScreenObject(copsSection, true);
        if (Engine::UI::Text* line = smallTokenCopsBonusText.Get()) {
            // These texts aren't among the groups Fill scales down, so they are set to zero here
            // and grow from nothing.
            line->transform()->SetLocalScale(Engine::Vector3(0, 0, 0));
            PopIn(smallTokenCopsBonusText, _smallTokenCopsTextTween);
            line->SetText(Plus(bonus));
        }
        // The record counts the bonus for the screen; the profile was credited by the results.
        record.collectedToken_Small += bonus;
        if (Engine::UI::Text* tokens = smallTokenText.Get()) {
            tokens->SetText(Plus(record.collectedToken_Small));
            tokens->transform()->SetLocalScale(Engine::Vector3(0, 0, 0));
            PopIn(smallTokenText, _smallTokenTextTween);
        }
        while (shown < record.collectedToken_Small) {
            ++shown;
            SetScreenText(smallTokenText, Plus(shown));
            co_await Engine::WaitForSeconds(CopBonusTick);
        }
        co_await Engine::WaitForSeconds(AfterCopBonus);
    }

    // Fill deactivated both buttons, so neither can be pressed before the counting above is done.
    PopIn(playAgainButton, _playAgainButtonTween);
    co_await Engine::WaitForSeconds(AfterPlayAgain);
    PopIn(quitButton, _quitButtonTween);
}

}  // namespace Game
