/*
 * Takes the game frame by frame from its start to the menu, through a match and back, and fills
 * one record per match. Frame runs and paces a single frame, and FramesUntil repeats it until a
 * condition holds, the run quits or time is up. ToMenu has to succeed before Play, which relies on
 * the managers that exist by then. During Play, event handlers write into the record and the loop
 * reads what they left. Saved comes after a match, since it compares file times with the moment
 * Play noted at the game over.
 */
#include "apps/client/MatchRun.h"

#include <algorithm>
#include <iomanip>
#include <sstream>
#include <utility>
#include <vector>
#include <chrono>
#include <functional>
#include <optional>
#include <system_error>
#include <thread>

#include "apps/client/FrontEndVisit.h"
#include "apps/client/MatchStatus.h"
#include "apps/client/ScriptedControls.h"
#include "apps/client/SoundCounts.h"
#include "framework/app/SystemCore.h"
#include "framework/app/startup/MainBase.h"
#include "framework/app/startup/SystemCoreStartup.h"
#include "game/flow/ConnectionStates.h"
#include "game/flow/GameManager.h"
#include "game/flow/GameStates.h"
#include "game/flow/LockstepManager.h"
#include "game/flow/hud/EOGScreen.h"
#include "game/flow/hud/HUDManager.h"
#include "game/progression/UserData.h"
#include "platform/base/StopRequest.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/ui/PointerEvents.h"
#include "platform/sim/FrameBase.h"
#include "platform/sim/Runner.h"

namespace ClientApp {
namespace {

using Clock = std::chrono::steady_clock;
using Game::CONNECTION_STATE;
using Game::GAMESTATES;
using Game::GAMESTATES_INFO;
using Game::GameManager;
using Game::LockstepManager;
using Game::UserData;

// A frame every 16 ms of real time, but in a fast match.
constexpr int FramePauseMs = 16;
// The most the game's start-up to its menu, or its way back to it, may take.
constexpr double StartupSeconds = 300;
// The most the end-of-game screen may take to show after the game over.
constexpr double EndScreenSeconds = 60;
// The profile's timed save comes round within a second.
constexpr double SaveSeconds = 1.5;

constexpr const char* SaveFileName = "UserData.dat";

}  // namespace

// The frame limit counts the frames of the whole run, start-up and menus included, not those of
// one match.
bool MatchRun::Quitting() const {
    return Base::StopRequest::Requested() || (_options.Frames && _frames >= *_options.Frames);
}

// `lines` may be null; the start-up reports then print nothing.
MatchRun::MatchRun(const ClientOptions& options, std::ostream* lines, std::ostream& err)
    : _options(options), _err(err), _status(lines, StatusLine::IsTerminal(lines)), _screen(lines), _lines(lines) {
    _screen.SetStatusLine(&_status);
}

namespace {

// Null when there is no main component or it is of another type; callers then skip their report.
const Framework::MainBase* MatchRunEntry() {
    return dynamic_cast<const Framework::MainBase*>(Framework::SystemCore::config().MainComponent.Get());
}

std::string MatchRunMilliseconds(double ms) {
    std::ostringstream text;
    text << std::fixed << std::setprecision(1) << ms << " ms";
    return text.str();
}

}  // namespace

// Called after each frame of the start-up, it prints what is new since the last call. The
// profiler's steps go out once, together; the tasks follow as they finish.
void MatchRun::ShowStartup() {
    const Framework::MainBase* entry = MatchRunEntry();
    if (_lines == nullptr || entry == nullptr) return;
    if (!_startupStepsShown) {
        const Framework::ProfilerHelper& profiler = entry->Profiler();
        // The profiler's times are in seconds: 0.25 is printed as 250.0 ms.
        for (int i = 0; i < profiler.tags().size; ++i)
            *_lines << "startup: " << profiler.tags().buffer[i] << ' ' << MatchRunMilliseconds(profiler.times().buffer[i] * 1000)
                    << '\n';
        _lines->flush();
        _startupStepsShown = true;
    }
    const auto& tasks = entry->TaskTimings();
    // Stops at the first unfinished task to keep the list's order. If tasks 0 and 2 are done and 1
    // is not, only 0 is printed, and 2 waits until 1 has finished.
    for (; _startupTasksShown < tasks.size() && tasks[_startupTasksShown].finished; ++_startupTasksShown) {
        const auto& task = tasks[_startupTasksShown];
        *_lines << "startup: task " << task.name << " frame " << task.firstFrame << ' ' << MatchRunMilliseconds(task.milliseconds)
                << std::endl;
    }
}

void MatchRun::ShowStartupTotal() {
    const Framework::MainBase* entry = MatchRunEntry();
    if (_lines == nullptr || entry == nullptr) return;
    std::vector<std::pair<std::string, double>> parts;
    const Framework::ProfilerHelper& profiler = entry->Profiler();
    for (int i = 0; i < profiler.tags().size; ++i) parts.emplace_back(profiler.tags().buffer[i], profiler.times().buffer[i] * 1000);
    for (const auto& task : entry->TaskTimings())
        if (task.finished) parts.emplace_back("task " + task.name, task.milliseconds);
    // The slowest first; of equal times, the earlier.
    std::stable_sort(parts.begin(), parts.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    *_lines << "startup: total " << MatchRunMilliseconds(entry->SecondsSinceStart() * 1000);
    // At most three parts are named: times of 40, 90, 40 and 10 ms give the 90 and then both 40s
    // in their first order.
    for (std::size_t i = 0; i < parts.size() && i < 3; ++i)
        *_lines << (i == 0 ? ", slowest " : ", ") << parts[i].first << ' ' << MatchRunMilliseconds(parts[i].second);
    *_lines << std::endl;
}

// After the frame comes the pause. A normal frame waits up to 16 ms on the network, or sleeps that
// long while there is no lockstep manager. A fast one goes straight on, except when the runner had
// to wait: then it gives the network 2 ms instead of spinning.
void MatchRun::Frame(bool fast) {
    Engine::Runtime::RunFrame();
    ++_frames;
    if (!_startupShownWhole) ShowStartup();
    _screen.Look();
    if (_options.Unpaced) return;
    LockstepManager* lockstep = LockstepManager::Instance();
    if (!fast || lockstep == nullptr)
        lockstep != nullptr ? lockstep->Network().WaitForTraffic(FramePauseMs)
                            : std::this_thread::sleep_for(std::chrono::milliseconds(FramePauseMs));
    else if (lockstep->RunnerWaited())
        lockstep->Network().WaitForTraffic(2);
}

template <class Condition>
bool MatchRun::FramesUntil(Condition condition, double seconds, bool fast) {
    // A steady clock, so a change of the system's time does not move the deadline. Fractions of a
    // second count: 1.5 becomes 1500 ms.
    const auto deadline = Clock::now() + std::chrono::milliseconds(static_cast<std::int64_t>(seconds * 1000));
    // The condition is tested before the quit and the deadline, so one that already holds succeeds
    // without a frame, even when the run is quitting. It is called once per frame, which
    // conditions that count frames depend on.
    while (!condition()) {
        if (Quitting() || Clock::now() > deadline) return false;
        Frame(fast);
    }
    return true;
}

bool MatchRun::ToMenu() {
    // No start-up object or no load yet is not a fault; only a finished load in a state other than
    // Read is.
    const auto configFault = [] {
        const Framework::SystemCoreStartup* startup = Framework::SystemCoreStartup::Instance();
        return startup != nullptr && startup->lastConfigLoad() &&
               startup->lastConfigLoad()->State != Framework::ConfigFileState::Read;
    };
    // A configuration fault also ends the wait, so that it is reported at once and not after 300
    // s.
    const bool reached =
        FramesUntil([&] { return GameManager::GameState() == GAMESTATES::MENU || configFault(); }, StartupSeconds);
    // Tested before the quit, so the fault's file and reason are printed even when the run is
    // stopping.
    if (configFault()) {
        const Framework::ConfigLoadResult& load = *Framework::SystemCoreStartup::Instance()->lastConfigLoad();
        _err << "cellblock-client: " << load.File << ": " << (load.Key.empty() ? std::string() : load.Key + ": ")
             << load.Reason << '\n';
        return false;
    }
    if (Quitting()) return false;
    if (!reached || LockstepManager::Instance() == nullptr) {
        _err << "cellblock-client: the game did not reach its menu within " << StartupSeconds << " s\n";
        return false;
    }
    // Prints the tasks that finished last before the total is written. The flag set below then
    // stops Frame from reporting start-up tasks during matches.
    ShowStartup();
    _screen.Menu();
    ShowStartupTotal();
    _startupShownWhole = true;
    return true;
}

MatchRun::Outcome MatchRun::Play() {
    LockstepManager* lockstep = LockstepManager::Instance();
    Game::HUDManager* hud = Game::HUDManager::Instance();
    // The handlers below write through this reference, so the record must stay where it is until
    // they are removed.
    MatchRecord& record = _records.emplace_back();
    record.trophiesBefore = UserData::Trophies();

    std::optional<GAMESTATES_INFO> over;
    auto states = GameManager::onGameStateChanged().Add([&](GAMESTATES state, GAMESTATES_INFO info) {
        if (state == GAMESTATES::GAME_OVER) over = info;
    });
    auto banners = hud->gameplay.bigInfoShown.Add([&](const std::string& text) {
        record.banners.push_back(text);
        _screen.Banner(text);
    });
    const std::optional<std::int32_t> target = _options.Ticks;
    auto ticks = LockstepManager::onTickSimulated.Add([&](const Lockstep::FrameBase& frame) {
        // Predicted frames are left out, as their state may still be corrected. The checksum is
        // computed just for the ticks that are kept.
        if (!frame.IsVerified()) return;
        const std::int32_t tick = frame.Number();
        if (tick % 60 == 0 || (target && tick == *target)) record.Verified(tick, frame.CalculateChecksum());
    });
    lockstep->Network().AddCallbacks(&_server);
    // Runs on every return from here on. The handlers refer to locals of this call, and this
    // object is declared after those locals, so it is destroyed before them and no handler
    // outlives what it uses.
    struct Unsubscribe {
        std::function<void()> run;
        ~Unsubscribe() { run(); }
    } unsubscribe{[&] {
        GameManager::onGameStateChanged().Remove(states);
        hud->gameplay.bigInfoShown.Remove(banners);
        LockstepManager::onTickSimulated.Remove(ticks);
        lockstep->Network().RemoveCallbacks(&_server);
        _status.Clear();
    }};

    const SoundCounts sounds;
    std::unique_ptr<ScriptedControls> scripted;
    if (_options.Input == InputMode::Scripted) scripted = std::make_unique<ScriptedControls>();
    // Without the menus the match is started directly; with them, the visit's click on Play starts
    // it.
    if (!_options.Menus)
        hud->StartGame();
    else if (!VisitFrontEnd(record))
        return Quitting() ? Outcome::Stopped : Outcome::NoFrontEnd;
    // A closed server ends the wait too, so the two cases are told apart just after it.
    if (!FramesUntil([&] { return _server.Closed || lockstep->connectionState == CONNECTION_STATE::GAMEPLAY; },
                     _options.Timeout))
        return Quitting() ? Outcome::Stopped : Outcome::NoStart;
    if (_server.Closed) return Outcome::ServerClosed;

    // The match: to the tick asked for, or to the local player's game over. The tutorial's
    // steps keep the engine's time, so the first-time flow's match is played at its pace.
    const bool fast = _options.Fast && !UserData::isFTUE();
    lockstep->stepEveryFrame = fast;
    _statusPlayerSeen = false;
    // With a target, lastTick moves at multiples of 60 and at the target itself: for 90 it goes to
    // 60, then 90, and the loop ends. Without one, the handler's game over ends it.
    const auto reached = [&] { return target ? record.lastTick >= *target : over.has_value(); };
    while (!reached() && !_server.Closed) {
        if (Quitting()) {
            // The part played ends at the last verified tick.
            const Lockstep::Runner* runner = lockstep->Runner();
            // The last verified tick is rarely a multiple of 60, so it is recorded here to give
            // the record its true end.
            if (const Lockstep::FrameBase* frame = runner != nullptr ? runner->VerifiedFrame() : nullptr)
                record.Verified(frame->Number(), frame->CalculateChecksum());
            return Outcome::Stopped;
        }
        // The match ended without its game over, or (with --ticks) before the tick asked for.
        if ((lockstep->connectionState != CONNECTION_STATE::GAMEPLAY && !over) || (target && over)) {
            _status.Clear();
            _err << "cellblock-client: the match ended before "
                 << (target ? "tick " + std::to_string(*target) : std::string("the local player's game over")) << '\n';
            return Outcome::EndedEarly;
        }
        // Fed before the frame, so that the frame can see the input.
        if (scripted != nullptr) scripted->Feed();
        Frame(fast);
        ShowStatus();
    }
    lockstep->stepEveryFrame = false;
    scripted.reset();  // the fingers leave the display with the match
    if (_server.Closed) return Outcome::ServerClosed;
    // A run to a tick stops in mid-match: there is no end screen, and the results and `info` stay
    // at their defaults.
    if (target) {
        record.sounds = sounds.Counts();
        return Outcome::Done;
    }
    // Taken from the file system's clock, because Saved compares it with files' write times.
    _matchEnded = std::filesystem::file_time_type::clock::now();
    record.info = Game::ToString(*over);

    // The end-of-game screen, its home button once it shows, and the menu again once the level
    // has reloaded.
    const Game::EOGScreen* screen = Engine::FindObjectOfType<Game::EOGScreen>();
    // Without an end screen object, the enabled root is enough, and the way home below is then
    // ReturnHome in place of a click on the button.
    const auto homeShown = [&] {
        if (hud->gameOverRoot.Get() == nullptr || !hud->gameOverRoot.Get()->enabled()) return false;
        const Engine::GameObject* home = screen != nullptr ? screen->quitButton.Get() : nullptr;
        return screen == nullptr || (home != nullptr && home->activeInHierarchy());
    };
    if (!FramesUntil(homeShown, EndScreenSeconds)) {
        if (Quitting()) return Outcome::Stopped;
        _err << "cellblock-client: the end-of-game screen did not show within " << EndScreenSeconds << " s\n";
        return Outcome::NoEndScreen;
    }
    FillResults(record);
    record.sounds = sounds.Counts();  // the music's start at the game over among them
    _screen.Results(record);
    if (screen != nullptr)
        Engine::UI::PointerEvents::Click(screen->quitButton.Get(), Engine::UI::PointerEventData{});
    else
        hud->ReturnHome();
    if (!FramesUntil([] { return GameManager::GameState() == GAMESTATES::MENU; }, StartupSeconds)) {
        if (Quitting()) return Outcome::Stopped;
        _err << "cellblock-client: the game did not come back to its menu within " << StartupSeconds << " s\n";
        return Outcome::NoMenu;
    }
    _screen.Menu();
    return Outcome::Done;
}

void MatchRun::ShowStatus() {
    const Clock::time_point now = Clock::now();
    if (!_status.Due(now)) return;
    const Lockstep::Runner* runner = Lockstep::Runner::Default();
    const Lockstep::FrameBase* frame = runner != nullptr ? runner->CurrentFrame() : nullptr;
    if (frame == nullptr || runner->LocalPlayers().empty()) return;
    const MatchStatus status = MatchStatus::Read(*frame, runner->LocalPlayers().front());
    // Once the player has been in play this stays true for the match, so the status is held back
    // before the player appears but still shown after the player drops out.
    _statusPlayerSeen = _statusPlayerSeen || status.inPlay;
    if (_statusPlayerSeen) _status.Show(status.Text(), now);
}

bool MatchRun::VisitFrontEnd(MatchRecord& record) {
    FrontEndVisit visit([this](const std::function<bool()>& condition, double seconds) { return FramesUntil(condition, seconds); },
                        [&](const std::string& action) {
                            record.menus.push_back(action);
                            _screen.MenuAction(action);
                        });
    if (visit.Run()) return true;
    // On a quit the visit's failure is just its interrupted wait, so it is not printed.
    if (!Quitting()) _err << "cellblock-client: the front end: " << visit.Failure() << '\n';
    return false;
}

void MatchRun::FillResults(MatchRecord& r) const {
    const Game::EndOfGameInfo& info = UserData::EOGinfo;
    r.rank = info.rank;
    r.trophiesAfter = UserData::Trophies();
    r.coins = UserData::Coins();
    r.tokenSmall = UserData::TokenSmall();
    r.tokenBig = UserData::TokenBig();
    r.games = UserData::NumberOfGames();
    // The list may be absent, which leaves validatedTutos empty.
    if (const auto tutorials = UserData::ValidatedTutos())
        for (std::size_t i = 0; i < tutorials->size(); ++i) r.validatedTutos.push_back((*tutorials)[static_cast<std::int32_t>(i)]);
    r.coinsGained = info.moneyAfterEscape;
    r.tokenSmallGained = info.collectedToken_Small;
    r.tokenBigGained = info.collectedToken_Big;
}

bool MatchRun::Saved(const std::filesystem::path& profile) {
    // The condition never holds, so this simply runs frames for the 1.5 s in which the timed save
    // falls due; its false result says nothing and is ignored.
    FramesUntil([] { return false; }, SaveSeconds);
    std::error_code error;
    // The error-code forms keep a missing or unreadable folder from throwing: the walk ends and
    // the answer is false.
    for (auto it = std::filesystem::recursive_directory_iterator(profile, error); !error && it != std::filesystem::recursive_directory_iterator();
         it.increment(error)) {
        if (it->path().filename() != SaveFileName) continue;
        std::error_code timeError;
        const auto written = std::filesystem::last_write_time(it->path(), timeError);
        // A file whose time cannot be read is passed over. One file written at or after the game
        // over is enough; an older one is left from an earlier save.
        if (!timeError && written >= _matchEnded) return true;
    }
    return false;
}

}  // namespace ClientApp
