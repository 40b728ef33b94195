#pragma once
// What a player of cellblock-client would see at each step of its run, one line each,
// beginning with the step's name:
//   menu: <nickname> | trophies T | coins C | tokens S small, B big
//   menu: <each action of the front end's visit before a match (--menus)>
//   matchmaking: <each connection text and "Players Found" line as the display shows it>
//   match: countdown mm:ss | <each banner, as it reads on screen>
//   results: <info> | rank R | trophies A -> B | +C coins, +S small tokens, +B big tokens
// Look is called after every frame and prints what changed on the display. A screen made
// without a stream prints nothing.

#include <ostream>
#include <string>

#include "apps/client/MatchRecord.h"

namespace ClientApp {

class StatusLine;

class ClientScreen {
public:
    explicit ClientScreen(std::ostream* out) : _out(out) {}
    // The status line on the same stream, wiped before each line (none: nothing to wipe).
    void SetStatusLine(StatusLine* status) { _statusLine = status; }

    void Menu();
    void MenuAction(const std::string& action);
    void Look();
    void Banner(const std::string& text);
    void Results(const MatchRecord& record);

private:
    void Line(const std::string& step, const std::string& text);
    // Prints the label's text under the step when it changed since `last` (and is not empty).
    void Changed(const std::string& step, const std::string& prefix, const std::string& now, std::string& last);

    std::ostream* _out;
    StatusLine* _statusLine = nullptr;
    std::string _status, _players, _countdown;
};

}  // namespace ClientApp
