/*
 * Turns what the display and the match records hold into one line per step on the output stream.
 * Everything printed goes through Line, which wipes the status line first. Look can be called
 * again and again: it compares each HUD label with the text it last saw, so an unchanged label
 * adds no line.
 */
#include "apps/client/ClientScreen.h"

#include "apps/client/StatusLine.h"

#include "game/flow/hud/HUDManager.h"
#include "game/progression/UserData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/RichText.h"

namespace ClientApp {
namespace {

// The characters that show: the banner's markup taken out, a line break shown as " / ".
std::string OnScreen(const std::string& text) {
    std::string shown;
    for (const Engine::UI::TextRun& run : Engine::UI::RichText::Parse(text, Engine::Color::white(), 14)) shown += run.text;
    // The search resumes at the replacement, which holds no line break itself, so the loop ends. A
    // break between A and B gives "A / B".
    for (std::size_t at = shown.find('\n'); at != std::string::npos; at = shown.find('\n', at)) shown.replace(at, 1, " / ");
    return shown;
}

// The label's text while its object shows; "" otherwise.
std::string Shown(const Engine::Handle<Engine::UI::Text>& label) {
    // An empty handle and a hidden label both read as "", which Changed never prints.
    const Engine::UI::Text* text = label.Get();
    return text != nullptr && text->gameObject()->activeInHierarchy() ? text->text() : std::string();
}

}  // namespace

void ClientScreen::Line(const std::string& step, const std::string& text) {
    if (_out == nullptr) return;
    if (_statusLine != nullptr) _statusLine->Clear();
    *_out << step << ": " << text << '\n' << std::flush;
}

// The empty text is remembered too, so a label that hides and comes back with the same text prints
// again: 00:03, empty, 00:03 gives two lines.
void ClientScreen::Changed(const std::string& step, const std::string& prefix, const std::string& now, std::string& last) {
    if (now == last) return;
    last = now;
    if (!now.empty()) Line(step, prefix + OnScreen(now));
}

void ClientScreen::Menu() {
    using Game::UserData;
    Line("menu", UserData::Pseudo().value_or("") + " | trophies " + std::to_string(UserData::Trophies()) + " | coins " +
                     std::to_string(UserData::Coins()) + " | tokens " + std::to_string(UserData::TokenSmall()) + " small, " +
                     std::to_string(UserData::TokenBig()) + " big");
}

void ClientScreen::MenuAction(const std::string& action) { Line("menu", action); }

// Without a HUD nothing is compared, and the remembered texts stay as they are.
void ClientScreen::Look() {
    if (_out == nullptr || !Game::HUDManager::Exists()) return;
    const Game::HUDManager* hud = Game::HUDManager::Instance();
    Changed("matchmaking", "", Shown(hud->statusText), _status);
    Changed("matchmaking", "", Shown(hud->playerCountText), _players);
    Changed("match", "countdown ", Shown(hud->countDownText), _countdown);
}

void ClientScreen::Banner(const std::string& text) { Line("match", OnScreen(text)); }

void ClientScreen::Results(const MatchRecord& r) {
    Line("results", r.info + " | rank " + std::to_string(r.rank) + " | trophies " + std::to_string(r.trophiesBefore) + " -> " +
                        std::to_string(r.trophiesAfter) + " | +" + std::to_string(r.coinsGained) + " coins, +" +
                        std::to_string(r.tokenSmallGained) + " small tokens, +" + std::to_string(r.tokenBigGained) +
                        " big tokens");
}

}  // namespace ClientApp
