#pragma once
// A debug screen that shows every text of every language in the label "TestingLabel" of the
// window "LocalizationTestScreen", with the fonts to try, and draws its own controls over it
// with the immediate-mode GUI: a language chooser (rows of five), a menu walking the keys by
// their dot-separated parts, one text or a batch (one text per frame), and the previous and
// next font. Testing a language leaves the language of the game's texts unchanged.
//
//   LocalizationFontTester::Show();      // opens the window on layer 1000 and the controls
//
// It lives on a scene object of its own, "LocalizationFontTester", made by Instance on first
// use. Without the window or its label the text and font steps do nothing; with an empty font
// list (the default) the font steps change nothing. Main thread only.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/localization/Language.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Vector2.h"

namespace Framework::QuorWin {
class QRWContainer;
class QRWLabel;
}  // namespace Framework::QuorWin

namespace Framework::Localization {

class LocalizationFontTester : public Engine::Behaviour {
public:
    // One line of the menu: a key part; an entry is the last part of a key (it tests that
    // key's text), any other line opens the next level.
    struct MenuItem {
        std::string name;
        bool isEntry = false;
        bool operator==(const MenuItem&) const = default;
    };

    static constexpr const char* ScreenName = "LocalizationTestScreen";
    static constexpr const char* LabelName = "TestingLabel";
    static constexpr int ScreenLayer = 1000;

    // The tester, made with its scene object on first use.
    static LocalizationFontTester* Instance();
    // Opens the window and shows the controls with the language chooser.
    static void Show();

    // The font paths to try, in order (a setting; empty unless filled).
    std::vector<std::string> fonts;

    // Reads the language's texts (the game's language stays) and shows its menu's top level.
    void SelectLanguage(Language lang);
    // Shows a text in the test label with the current font (the text is looked up as a key
    // first, as every label text is).
    void TestEntry(const std::string& text);
    // Shows the texts one per frame while the batch runs; stops when multiTesting is cleared.
    Engine::Routine MultiTest(std::vector<std::string> texts);

    const std::string& currentFont() const { return _currentFont; }
    // A new value is stored and the test label switches to that font.
    void SetCurrentFont(const std::string& value);

    bool visible() const { return _visible; }
    Language currentLang() const { return _currentLang; }
    const std::vector<std::string>& currentPrefix() const { return _currentPrefix; }
    const std::vector<MenuItem>& currentMenus() const { return _currentMenus; }
    bool multiTesting() const { return _multiTesting; }
    int currentFontIndex() const { return _currentFontIndex; }

protected:
    void OnGUI() override;

private:
    // The lines of the current prefix, sorted by name.
    void RebuildMenu();
    // The texts of the keys that begin with the prefix parts joined by ".".
    std::vector<std::string> PrefixTexts() const;
    void TestEverything();
    void MoveFont(int step);
    QuorWin::QRWLabel* TestLabel() const;

    bool _visible = false;
    std::weak_ptr<QuorWin::QRWContainer> _currentScreen;
    Language _currentLang = static_cast<Language>(-1);
    std::vector<std::string> _currentPrefix;
    std::map<std::string, std::string> _langEntries;
    std::map<std::string, std::vector<std::string>> _langEntriesIDSplit;
    std::vector<MenuItem> _currentMenus;
    Engine::Vector2 _scroll{0, 0};
    std::weak_ptr<QuorWin::QRWLabel> _testLabel;
    bool _multiTesting = false;
    int _currentFontIndex = 0;
    std::string _currentFont;
};

}  // namespace Framework::Localization
