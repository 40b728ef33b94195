#pragma once
// The run of cellblock-client once its first scene is loaded: up to the menu, then one match
// at a time as a player plays it. Play presses Play through the display (with --menus, after
// the visit of the front end, whose last click is on Play), waits for the match
// (the time-out counts from Play) and plays it, on a frame pump of the system's clock, to
// the local player's game over (or to the verified tick asked for); then it waits for the
// end-of-game screen's home button, presses it and waits for the menu to come back. Each
// match leaves its record; the step lines go to the stream given (none: no lines). On a
// terminal, a status line under them shows the match's clock and the local player's state,
// rewritten once a second (MatchStatus, StatusLine).

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "apps/client/ClientOptions.h"
#include "apps/client/ClientScreen.h"
#include "apps/client/MatchRecord.h"
#include "apps/client/StatusLine.h"
#include "platform/rooms/RoomCallbacks.h"

namespace ClientApp {

class MatchRun {
public:
    // ServerClosed: the room server was stopped (and said so); the run ends at once.
    // Stopped: the run was asked to quit (Quitting) before the match and its way back to the
    // menu were through.
    enum class Outcome { Done, NoStart, EndedEarly, NoEndScreen, NoMenu, NoFrontEnd, ServerClosed, Stopped };

    MatchRun(const ClientOptions& options, std::ostream* lines, std::ostream& err);

    // Frames until the game is in its menu (false, with a message, when it is not in time;
    // false without one when the run quits or the configuration is at fault).
    bool ToMenu();
    // Whether the run was asked to quit: --frames reached, or SIGINT or SIGTERM (the stop
    // request of Base::StopRequest), looked at between two frames.
    bool Quitting() const;
    Outcome Play();
    const std::vector<MatchRecord>& Records() const { return _records; }
    // Frames while the profile's timed save comes round; whether the profile's save file under
    // the folder was written since the last match ended.
    bool Saved(const std::filesystem::path& profile);

private:
    // Hears the room server say it stops.
    struct ServerWatch final : Rooms::RoomCallbacks {
        void OnConnectionFailed(Rooms::DisconnectCause cause) override {
            Closed = Closed || cause == Rooms::DisconnectCause::ServerClosed;
        }
        bool Closed = false;
    };

    // One frame; in the match and with --fast, without a pause between frames.
    void Frame(bool fast);
    // Frames until the condition holds or the seconds of real time have passed.
    template <class Condition>
    bool FramesUntil(Condition condition, double seconds, bool fast = false);
    void FillResults(MatchRecord& record) const;
    // The front end's visit ending with Play (--menus); its actions go to the record and the
    // step lines.
    bool VisitFrontEnd(MatchRecord& record);
    // The start-up's lines: the sequence's steps once the entry object has run them, and each
    // initialisation task once it finished (at the menu, the total with the three slowest).
    void ShowStartup();
    void ShowStartupTotal();
    // The match's clock and the local player's state on the status line, when it is due and
    // once the player's actor has come into the match.
    void ShowStatus();

    const ClientOptions& _options;
    std::ostream& _err;
    StatusLine _status;
    ClientScreen _screen;
    std::vector<MatchRecord> _records;
    std::filesystem::file_time_type _matchEnded;
    std::int64_t _frames = 0;
    std::ostream* _lines;
    bool _startupStepsShown = false;
    std::size_t _startupTasksShown = 0;
    bool _startupShownWhole = false;
    ServerWatch _server;
    // The local player's actor has been in this match.
    bool _statusPlayerSeen = false;
};

}  // namespace ClientApp
