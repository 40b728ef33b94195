#include "framework/localization/tools/LocalizationFontTester.h"

#include <algorithm>

#include "core/util/Any.h"
#include "core/util/StringHelper.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/ui/screens/UIManager.h"
#include "framework/ui/toolkit/elements/QRWContainer.h"
#include "framework/ui/toolkit/widgets/QRWLabel.h"
#include "framework/ui/utils/UIUtils.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GUILayout.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Waits.h"

namespace Framework::Localization {

namespace {

constexpr Language kFontTesterNoLanguage = static_cast<Language>(-1);


std::string FontTesterJoin(const std::vector<std::string>& parts) {
    std::string joined;
    for (std::size_t i = 0; i < parts.size(); ++i) joined += (i > 0 ? "." : "") + parts[i];
    return joined;
}

// Clears the batch flag when the batch routine ends or is discarded.
struct FontTesterBatchEnd {
    bool& flag;
    ~FontTesterBatchEnd() { flag = false; }
};

}  // namespace

LocalizationFontTester* LocalizationFontTester::Instance() {
    static Engine::Handle<LocalizationFontTester> instance;
    if (LocalizationFontTester* alive = instance.Get()) return alive;
    auto* made = Engine::GameObject::Create("LocalizationFontTester")->AddComponent<LocalizationFontTester>();
    instance = Engine::Handle<LocalizationFontTester>(made);
    return made;
}

void LocalizationFontTester::Show() {
    LocalizationFontTester* tester = Instance();
    tester->_visible = true;
    UI::UIManager::WindowPtr screen = UI::UIManager::Instance()->SwitchScreen(ScreenName, ScreenLayer);
    tester->_currentScreen = screen;
    tester->_currentLang = kFontTesterNoLanguage;
    tester->_currentPrefix.clear();
    tester->_testLabel.reset();
    if (screen)
        if (auto label = std::dynamic_pointer_cast<QuorWin::QRWLabel>(screen->FindChild(LabelName, true))) tester->_testLabel = label;
    if (tester->_currentFontIndex >= 0 && tester->_currentFontIndex < static_cast<int>(tester->fonts.size()))
        tester->SetCurrentFont(tester->fonts[static_cast<std::size_t>(tester->_currentFontIndex)]);
}

QuorWin::QRWLabel* LocalizationFontTester::TestLabel() const { return _testLabel.lock().get(); }

void LocalizationFontTester::SetCurrentFont(const std::string& value) {
    if (value == _currentFont) return;
    _currentFont = value;
    if (QuorWin::QRWLabel* label = TestLabel()) label->ChangeLabelFont(value);
}

void LocalizationFontTester::SelectLanguage(Language lang) {
    Engine::Debug::Log("Testing " + LanguageName(lang));
    const LocalizationManager::Table& table = LocalizationManager::Instance()->GetAllEntryForLang(lang);
    _langEntries = std::map<std::string, std::string>(table.begin(), table.end());
    _langEntriesIDSplit.clear();
    for (const auto& [key, text] : _langEntries) _langEntriesIDSplit.emplace(key, StringHelper::Split(key, '.'));
    RebuildMenu();
    _currentLang = lang;
}

void LocalizationFontTester::RebuildMenu() {
    const std::size_t k = _currentPrefix.size();
    std::vector<MenuItem> menus;
    const auto has = [&](const std::string& name) {
        return std::any_of(menus.begin(), menus.end(), [&](const MenuItem& m) { return m.name == name; });
    };
    for (const auto& [key, parts] : _langEntriesIDSplit) {
        if (k == 0) {
            if (!has(parts.front())) menus.push_back({parts.front(), false});
            continue;
        }
        if (parts.size() <= k || !std::equal(_currentPrefix.begin(), _currentPrefix.end(), parts.begin())) continue;
        if (!has(parts[k])) menus.push_back({parts[k], k + 1 == parts.size()});
    }
    std::stable_sort(menus.begin(), menus.end(), [](const MenuItem& a, const MenuItem& b) { return a.name < b.name; });
    _currentMenus = std::move(menus);
}

void LocalizationFontTester::TestEntry(const std::string& text) {
    Engine::Debug::Log(text);
    QuorWin::QRWLabel* label = TestLabel();
    if (label == nullptr) return;
    if (label->FontPath.value_or("") != _currentFont) label->ChangeLabelFont(_currentFont);
    UI::UIUtils::SetText(label, Any(text));
}

Engine::Routine LocalizationFontTester::MultiTest(std::vector<std::string> texts) {
    _multiTesting = true;
    const FontTesterBatchEnd end{_multiTesting};
    for (const std::string& text : texts) {
        TestEntry(text);
        co_await Engine::NextFrame{};
        if (!_multiTesting) co_return;
    }
}

std::vector<std::string> LocalizationFontTester::PrefixTexts() const {
    const std::string prefix = FontTesterJoin(_currentPrefix);
    std::vector<std::string> texts;
    for (const auto& [key, text] : _langEntries)
        if (key.starts_with(prefix)) texts.push_back(text);
    return texts;
}

void LocalizationFontTester::TestEverything() {
    for (std::size_t font = 0; font < fonts.size(); ++font) {
        _currentFontIndex = static_cast<int>(font);
        SetCurrentFont(fonts[font]);
        for (int n = static_cast<int>(Language::ENGLISH); n <= static_cast<int>(Language::TURK); ++n) {
            SelectLanguage(static_cast<Language>(n));
            for (const auto& [key, text] : _langEntries) TestEntry(text);
        }
    }
}

void LocalizationFontTester::MoveFont(int step) {
    if (fonts.empty()) return;
    const int count = static_cast<int>(fonts.size());
    _currentFontIndex = ((_currentFontIndex + step) % count + count) % count;
    SetCurrentFont(fonts[static_cast<std::size_t>(_currentFontIndex)]);
}

void LocalizationFontTester::OnGUI() {
    if (!_visible) return;
    using Engine::GUILayout;
    const float w = static_cast<float>(Engine::Screen::width());
    const float h = static_cast<float>(Engine::Screen::height());

    GUILayout::BeginHorizontal();
    GUILayout::FlexibleSpace();
    if (_currentLang != kFontTesterNoLanguage) {
        if (GUILayout::Button("Test Everything", 0.2f * w, 0.1f * h)) TestEverything();
        if (GUILayout::Button("Choose Lang", 0.2f * w, 0.1f * h)) _currentLang = kFontTesterNoLanguage;
    }
    if (GUILayout::Button("Close Menu", 0.2f * w, 0.1f * h)) {
        if (auto screen = _currentScreen.lock()) UI::UIManager::Instance()->CloseScreen(screen.get());
        _visible = false;
    }
    if (GUILayout::Button("Previous Font")) MoveFont(-1);
    GUILayout::Label(_currentFont);
    if (GUILayout::Button("Next Font")) MoveFont(1);
    GUILayout::EndHorizontal();

    if (_currentLang == kFontTesterNoLanguage) {
        _scroll = Engine::Vector2{0, 0};
        const int first = static_cast<int>(Language::ENGLISH);
        const int last = static_cast<int>(Language::TURK);
        for (int n = first; n <= last; ++n) {
            if ((n - first) % 5 == 0) GUILayout::BeginHorizontal();
            if (GUILayout::Button(LanguageName(static_cast<Language>(n)), 0.2f * w, 0.1f * h)) SelectLanguage(static_cast<Language>(n));
            if ((n - first) % 5 == 4 || n == last) GUILayout::EndHorizontal();
        }
        return;
    }

    GUILayout::BeginHorizontal();
    if (!_currentPrefix.empty() && GUILayout::Button("Back", 0.1f * w, 0.06f * h)) {
        _currentPrefix.pop_back();
        RebuildMenu();
    }
    GUILayout::SetEnabled(!_multiTesting);
    if (GUILayout::Button("Test All", 0.1f * w, 0.06f * h)) StartCoroutine(MultiTest(PrefixTexts()));
    GUILayout::SetEnabled(_multiTesting);
    if (GUILayout::Button("Stop Test", 0.1f * w, 0.06f * h)) _multiTesting = false;
    GUILayout::SetEnabled(true);
    GUILayout::EndHorizontal();

    _scroll = GUILayout::BeginScrollView(_scroll);
    for (const MenuItem& item : std::vector<MenuItem>(_currentMenus)) {
        if (item.isEntry) {
            if (GUILayout::Button("[CLICK-TO-TEST] " + item.name, 0.5f * w, 0.06f * h)) {
                std::vector<std::string> parts = _currentPrefix;
                parts.push_back(item.name);
                const auto entry = _langEntries.find(FontTesterJoin(parts));
                if (entry != _langEntries.end()) TestEntry(entry->second);
            }
        } else if (GUILayout::Button(item.name)) {
            _currentPrefix.push_back(item.name);
            RebuildMenu();
            break;
        }
    }
    GUILayout::EndScrollView();
}

}  // namespace Framework::Localization
