#pragma once
// A test component for the online code outside the game's start-up sequence. Its creation
// sets up what that code needs: the asset manager with the application's nine processors
// (".csv" served as text by a further text processor), the update loop (on a scene object of
// its own) and the patch manager (the application's version name, the start-up's index
// callback, the data and window-layout extensions), enabled.
//
// Each GUI pass draws, one under the other, a text field bound to profanityString, the
// button "CheckProfanity", which checks profanityString with the device's filter
// (ProfanityManager::CheckText, empty event id) and keeps the text form of the result in
// profanityServerResponse, and a label showing profanityServerResponse. Both texts start as
// TestLine: markup of every kind (bold, colours, a link, italic, underline, strike,
// superscript, subscript) around an offensive word spelled one letter at a time between
// colour and link tags, so the check meets a word that the markup hides.
//
//   Engine::GameObject::Create("Testing")->AddComponent<OnlineTestingGUI>();
//
// Main thread only.

#include <string>

#include "platform/engine/Behaviour.h"

namespace Framework::Online {

class OnlineTestingGUI : public Engine::Behaviour {
public:
    static constexpr const char* TestLine =
        "[b]Bold[/b] [ff8800]colour[-] [url=https://example.com]link[/url] [i]italic[/i] [u]underline[/u] "
        "[s]strike[/s] [sup]sup[/sup] [sub]sub[/sub] "
        "[ff0000]s[-][url=1]h[/url][00ff00]i[-][url=2]t[/url]";
    static constexpr const char* CheckButton = "CheckProfanity";

    std::string profanityString = TestLine;
    std::string profanityServerResponse = TestLine;

protected:
    void Awake() override;
    void OnGUI() override;
};

}  // namespace Framework::Online
