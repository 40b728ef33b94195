#pragma once
// Makes a group of button elements act as tabs. Scripts register each tab button under a key;
// opening a tab (the user's click on its button, or Open from a script) makes it current,
// clicks its button on the user's behalf (UIUtils::SimulateClick: the button shows its
// selected look through its own click handling) and calls the script function
// "OnTabSelected" (tab list, new current index, previous index) of the tab list's element.
// A tab marked do-only-click only reports "TabDoOnlyClick" (tab list, tab index) and never
// becomes current.
//
// A user's click on a registered button runs the button's click once from the touch and once
// more from the simulated click; the second arrival is recognised (the tab being opened) and
// returns at once.
//
// Every initialised, not yet destroyed tab list is kept in one list in order of
// initialisation, so that any script can find one by its ID (Find). A click handler bound to
// a button holds its tab list by handle: once the tab list is gone the button's click opens
// nothing. Main thread only.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/ui/toolkit/elements/QRWAbstractBehaviour.h"

namespace Framework::QuorWin {
class QRWElement;
}

namespace Framework::UI {

// One registered tab: its key, its button and whether opening it only reports the click.
struct TabInfo {
    std::optional<std::string> Name;
    std::shared_ptr<QuorWin::QRWElement> Button;
    bool DoOnlyClick = false;

    static void Reflect(TypeBuilder<TabInfo>& t);
};

class TabList : public QuorWin::QRWAbstractBehaviour {
public:
    using QRWElement = QuorWin::QRWElement;

    // The id by which Find finds this tab list (set on the object template or by a script).
    std::optional<std::string> ID;
    // Opening the current tab again runs the opening again.
    bool allowClickOnSameTab = true;

    static void Reflect(TypeBuilder<TabList>& t);

    // The first live tab list (in order of initialisation) whose ID equals the given one.
    static TabList* Find(const std::optional<std::string>& tabManagerID);

    // The current tab's key, or none when no tab is current.
    std::optional<std::string> CurrentTabName() const;
    std::shared_ptr<TabInfo> CurrentTab() const;

    // Joins the list of live tab lists / leaves it.
    void OnInit() override;
    void DestroyBehaviour() override;

    // Registers the button under its element id.
    void RegisterTab(const std::shared_ptr<QRWElement>& tabButton, bool bindClickEvent = true);
    // Appends the tab; with bindClickEvent, the button's click callback becomes the opening
    // of the first tab registered under tabKey.
    void RegisterTab(const std::optional<std::string>& tabKey, const std::shared_ptr<QRWElement>& tabButton,
                     bool bindClickEvent = true);
    // Sets DoOnlyClick of every tab registered under the key.
    void SetDoOnlyClickByName(const std::optional<std::string>& tabKey, bool state);
    std::shared_ptr<TabInfo> GetTab(int idx) const;
    std::shared_ptr<TabInfo> GetTab(const std::optional<std::string>& key) const;
    // The index of the first tab registered under the key, or -1.
    int GetTabIndex(const std::optional<std::string>& key) const;
    void Open(const std::optional<std::string>& tabKey);
    void Open(int tabIndex);
    // Opens the current tab again, whatever allowClickOnSameTab says.
    void Refresh();
    // No tab is current and none is registered; click callbacks bound to buttons stay.
    void Clear();

    std::unique_ptr<Engine::Component> Clone() const override;

protected:
    void OnDestroy() override;

private:
    void OpenImpl(int tabIndex, bool forceRefresh);
    bool InRange(int index) const { return index >= 0 && index < static_cast<int>(_tabs.size()); }
    // Calls the element's script function with this tab list first.
    void CallScript(const char* functionName, int first, std::optional<int> second);
    void Leave();

    int _currentTabIndex = -1;
    std::vector<std::shared_ptr<TabInfo>> _tabs;
    int _openInProgressTabIndex = -1;
};

}  // namespace Framework::UI

CELLBLOCK_EXTERN_TYPE(::Framework::UI::TabInfo)
CELLBLOCK_EXTERN_TYPE(::Framework::UI::TabList)
