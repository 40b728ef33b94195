#pragma once
// The end-of-game screen, under the display's game-over root. When the game enters GAME_OVER
// it fills itself at once from the match record (UserData::EOGinfo) and the profile, hides
// its six groups at their start scale, and runs its fill sequence: it waits until the display
// has covered the screen and shown the game-over root (the timers' EOGTimerDuration, which the
// display writes on entering GAME_OVER, plus the safe switch time, plus the fade), then pops
// the groups in one after the other, counts the trophies up through the leagues (a win only),
// counts the cop bonus into the small tokens, and ends with the play-again and quit buttons
// (bound by the layout to the display's RestartGame and ReturnHome). A disconnection shows its
// notice in place of the trophy and rank lines and no cop bonus.
//
// The content stays until the level is reloaded; nothing stops the sequence early but the
// screen's destruction. Every text is a fixed English string. Main thread only.

#include <cstdint>
#include <vector>

#include "core/HandlerList.h"
#include "game/flow/GameStates.h"
#include "game/flow/hud/RankBar.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Tweener.h"

namespace Game {

class EOGScreen final : public Engine::Behaviour {
public:
    // The cop character the screen's preview also shows.
    static constexpr const char* CopCharacter = "GingerGirl";
    // The pauses of the sequence, in seconds.
    static constexpr float AfterCharacter = 0.2f;
    static constexpr float AfterRank = 0.3f;
    static constexpr float AfterTrophies = 0.5f;
    static constexpr float AfterStats = 0.4f;
    static constexpr float AfterRewards = 0.4f;
    static constexpr float NoCopBonus = 0.2f;
    static constexpr float CopBonusTick = 0.1f;
    static constexpr float AfterCopBonus = 0.7f;
    static constexpr float AfterPlayAgain = 0.2f;
    static constexpr float TrophiesScramble = 1;

    // Headers of a defeat and of a victory.
    Engine::Handle<Engine::GameObject> gameOverGroup;
    Engine::Handle<Engine::GameObject> victoryGroup;
    // The six groups that pop in, in this order.
    Engine::Handle<Engine::GameObject> characterMenu;
    Engine::Handle<Engine::GameObject> rankMenu;
    Engine::Handle<Engine::GameObject> statsMenu;
    Engine::Handle<Engine::GameObject> rewardsMenu;
    Engine::Handle<Engine::GameObject> playAgainButton;
    Engine::Handle<Engine::GameObject> quitButton;
    // The disconnection notice, and the trophy and rank lines it stands in for.
    Engine::Handle<Engine::GameObject> discoText;
    Engine::Handle<Engine::GameObject> trophiesTexts;
    Engine::Handle<Engine::GameObject> rankTexts;
    // The scale the groups pop in from, and the length of each pop-in and of the count-up.
    Engine::Vector3 startScaleAnim{0.5f, 0.5f, 0.5f};
    float popInDuration = 0.3f;
    float countUpDuration = 2;
    Engine::Handle<Engine::UI::Text> rankNbr;
    // Entry i stands for rank i + 1.
    std::vector<Engine::Handle<Engine::GameObject>> podiumRanks;
    std::vector<Engine::Handle<Engine::UI::Text>> rankTots;
    Engine::Handle<Engine::UI::Text> kills;
    Engine::Handle<Engine::UI::Text> accuracy;
    Engine::Handle<Engine::UI::Text> bestWeap;
    Engine::Handle<Engine::UI::Text> destruction;
    Engine::Handle<Engine::UI::Text> time;
    Engine::Handle<Engine::UI::Text> distance;
    Engine::Handle<Engine::UI::Text> bigTokenText;
    Engine::Handle<Engine::UI::Text> smallTokenText;
    Engine::Handle<Engine::GameObject> copsSection;
    Engine::Handle<Engine::UI::Text> smallTokenCopsBonusText;
    Engine::Handle<Engine::UI::Text> trophiesText;
    Engine::Handle<Engine::UI::RawImage> heroImage;
    Engine::Handle<Engine::UI::RawImage> copImage;
    Engine::Handle<Engine::GameObject> shadowCop;
    Engine::Handle<RankBar> rankBar;

    // Only GAME_OVER is handled: fills the screen and starts the sequence.
    void OnGameStateChanged(GAMESTATES state, GAMESTATES_INFO info);

    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Routine FillRoutine();
    // Shows the object and tweens its scale to 1 with an overshoot, replacing its running
    // pop-in.
    void PopIn(Engine::GameObject* object, Tween::TweenerPtr& tween);
    template <class T>
    void PopIn(const Engine::Handle<T>& object, Tween::TweenerPtr& tween);
    void Fill();

    GAMESTATES_INFO _info = GAMESTATES_INFO::NONE;
    Engine::RoutineHandle _fill;
    Framework::Handler<GAMESTATES, GAMESTATES_INFO> _onGameState;
    Tween::TweenerPtr _characterMenuTween;
    Tween::TweenerPtr _rankMenuTween;
    Tween::TweenerPtr _statsMenuTween;
    Tween::TweenerPtr _rewardsMenuTween;
    Tween::TweenerPtr _smallTokenCopsTextTween;
    Tween::TweenerPtr _smallTokenTextTween;
    Tween::TweenerPtr _playAgainButtonTween;
    Tween::TweenerPtr _quitButtonTween;
    Tween::TweenerPtr _trophiesTextTween;
};

}  // namespace Game
