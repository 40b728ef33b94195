#pragma once
// The visit of the front end that cellblock-client --menus makes before each match, by clicks
// on the windows' elements as the toolkit delivers a player's clicks:
//   1. the hero panel, which opens the characters menu; once the carousel has glided to the
//      played character, that character: its stats window and a level-up when the coins and
//      its tokens pay for one, then its select button, which brings the main window back;
//   2. a chest when the tokens pay for one (the regular chest, else the big one), and clicks
//      on its pop-up until it closes;
//   3. when a trophy-road reward is reached and unclaimed, the road, a click on each such
//      section (the pop-up its grant opens clicked through, the road opened again when the
//      pop-up replaced it), and the road's back button;
//   4. Play.
// Every wait for a window, a transition or an animation is frames of the run's own pump. Each
// action taken is reported as a short text ("hero panel", "select <key>", "stats <key>",
// "level up <key>", "chest regular: <what it gave>", "trophy road <id> <type>" with ": <what it
// gave>" when the chest pop-up dealt it, "play"), the chests' once their pop-up has closed;
// what a chest gave reads as ChestRewardsText writes it.

#include <functional>
#include <memory>
#include <string>

#include "framework/ui/toolkit/elements/QRWContainer.h"
#include "framework/ui/toolkit/elements/QRWElement.h"

namespace ClientApp {

class FrontEndVisit {
public:
    // Runs frames until the condition holds; false when it did not in time or the run quits.
    using Frames = std::function<bool(const std::function<bool()>& condition, double seconds)>;
    using Acted = std::function<void(const std::string& action)>;

    // How long one window, transition or animation may take to come.
    static constexpr double WaitSeconds = 30;
    // The most clicks a pop-up is given to close.
    static constexpr int MostPopUpClicks = 64;

    FrontEndVisit(Frames frames, Acted acted) : _frames(std::move(frames)), _acted(std::move(acted)) {}

    // The whole visit, ending with the click on Play; false when a step did not come about
    // (Failure says which) or the run quit.
    bool Run();
    const std::string& Failure() const { return _failure; }

private:
    using QRWElement = Framework::QuorWin::QRWElement;
    using QRWContainer = Framework::QuorWin::QRWContainer;

    bool Characters();
    bool Chest();
    bool TrophyRoad();
    bool Play();

    // Frames until the condition holds; otherwise the failure is `what`.
    bool Await(const std::string& what, const std::function<bool()>& condition);
    // Frames until the main window shows, with no transition over it.
    bool AwaitMainWindow();
    // A click on the shown element of that id in the open window of that name, reported as
    // `action` (nothing reported when empty).
    bool Click(const std::string& window, const std::string& id, const std::string& action);
    bool Click(const std::shared_ptr<QRWElement>& element, const std::string& what, const std::string& action);
    // Clicks on the pop-up's root, a few frames apart, until the pop-up is gone.
    bool ClickThrough(const std::string& window, const std::function<bool()>& closed);
    bool Failed(const std::string& what);

    Frames _frames;
    Acted _acted;
    std::string _failure;
};

}  // namespace ClientApp
