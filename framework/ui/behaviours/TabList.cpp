/*
 * Keeps an ordered set of tabs, remembers which one is current and tells the element's script when
 * another is chosen. Tabs are added through RegisterTab, which can also bind the button's click to
 * Open. Each way of opening ends in OpenImpl, which simulates a click on the tab's button and
 * therefore has to recognise its own click coming back. Initialised lists also enter a shared
 * registry, where Find looks them up by ID until Leave takes them out.
 */
#include "framework/ui/behaviours/TabList.h"

#include <algorithm>

#include "core/Log.h"
#include "framework/ui/toolkit/elements/QRWElement.h"
#include "framework/ui/utils/UIUtils.h"
#include "platform/engine/Handle.h"

namespace Framework::UI {

namespace {

// The live tab lists in order of initialisation.
std::vector<Engine::Handle<TabList>>& Items() {
    // Holds handles, not pointers, so a list destroyed without leaving reads as dead instead of
    // dangling.
    static std::vector<Engine::Handle<TabList>> items;
    return items;
}

}  // namespace

void TabInfo::Reflect(TypeBuilder<TabInfo>& t) {
    t.Name("Behaviors", "TabInfo")
        .Constructor<>()
        .Field("Name", &TabInfo::Name)
        .Field("Button", &TabInfo::Button)
        .Field("DoOnlyClick", &TabInfo::DoOnlyClick);
}

void TabList::Reflect(TypeBuilder<TabList>& t) {
    using Key = const std::optional<std::string>&;
    using Button = const std::shared_ptr<QRWElement>&;
    // The casts pick one overload each, since the address of an overloaded method is ambiguous
    // without them.
    QRWAbstractBehaviour::Describe(t, "Behaviors", "TabList")
        .Field("ID", &TabList::ID)
        .Field("allowClickOnSameTab", &TabList::allowClickOnSameTab)
        .StaticMethod("Find", &TabList::Find, {"tabManagerID"})
        .Property("CurrentTabName", &TabList::CurrentTabName)
        .Property("CurrentTab", &TabList::CurrentTab)
        .Method("RegisterTab", static_cast<void (TabList::*)(Button, bool)>(&TabList::RegisterTab),
                {"tabButton", "bindClickEvent"}, {Any(true)})
        .Method("RegisterTab", static_cast<void (TabList::*)(Key, Button, bool)>(&TabList::RegisterTab),
                {"tabKey", "tabButton", "bindClickEvent"}, {Any(true)})
        .Method("SetDoOnlyClickByName", &TabList::SetDoOnlyClickByName, {"tabKey", "state"})
        .Method("GetTab", static_cast<std::shared_ptr<TabInfo> (TabList::*)(int) const>(&TabList::GetTab), {"idx"})
        .Method("GetTab", static_cast<std::shared_ptr<TabInfo> (TabList::*)(Key) const>(&TabList::GetTab), {"key"})
        .Method("GetTabIndex", &TabList::GetTabIndex, {"key"})
        .Method("Open", static_cast<void (TabList::*)(Key)>(&TabList::Open), {"tabKey"})
        .Method("Open", static_cast<void (TabList::*)(int)>(&TabList::Open), {"tabIndex"})
        .Method("Refresh", &TabList::Refresh)
        .Method("Clear", &TabList::Clear);
}

// ---- The list of live tab lists ----------------------------------------------------------------

TabList* TabList::Find(const std::optional<std::string>& tabManagerID) {
    // With duplicate IDs, the list initialised first is returned.
    for (const Engine::Handle<TabList>& item : Items())
        if (TabList* list = item.Get(); list && list->ID == tabManagerID) return list;
    return nullptr;
}

void TabList::OnInit() {
    std::vector<Engine::Handle<TabList>>& items = Items();
    // Tab lists destroyed without their element's destroy leave nothing behind.
    std::erase_if(items, [](const Engine::Handle<TabList>& item) { return !item.IsAlive(); });
    // Not checked for an existing entry; Leave erases all equal ones, so a repeated OnInit is
    // still undone in one go.
    items.push_back(Engine::MakeHandle(this));
}

void TabList::DestroyBehaviour() { Leave(); }

void TabList::OnDestroy() { Leave(); }

// Runs from both DestroyBehaviour and OnDestroy; the second time there is no entry of its own left
// to erase.
void TabList::Leave() {
    const Engine::Handle<TabList> self = Engine::MakeHandle(this);
    std::erase_if(Items(), [&self](const Engine::Handle<TabList>& item) { return item == self || !item.IsAlive(); });
}

// ---- Tabs ------------------------------------------------------------------------------------------

std::optional<std::string> TabList::CurrentTabName() const {
    // Empty when no tab is current, but also when the current tab was registered without a key;
    // CurrentTab tells the two apart.
    return InRange(_currentTabIndex) ? _tabs[static_cast<std::size_t>(_currentTabIndex)]->Name : std::nullopt;
}

std::shared_ptr<TabInfo> TabList::CurrentTab() const { return GetTab(_currentTabIndex); }

void TabList::RegisterTab(const std::shared_ptr<QRWElement>& tabButton, bool bindClickEvent) {
    if (!tabButton) {
        Log::Error("TabList: a tab needs a button to take its key from");
        return;
    }
    // The button's Id is copied as the key now, so a later change of the Id does not rename the
    // tab.
    RegisterTab(tabButton->Id(), tabButton, bindClickEvent);
}

// Appends without looking for the key, so duplicates are kept. With keys a, b, a, lookups by key
// give index 0, and a click bound to the third button opens tab 0 too; the third is reached by
// index only.
void TabList::RegisterTab(const std::optional<std::string>& tabKey, const std::shared_ptr<QRWElement>& tabButton,
                          bool bindClickEvent) {
    auto tab = std::make_shared<TabInfo>();
    tab->Name = tabKey;
    tab->Button = tabButton;
    _tabs.push_back(std::move(tab));
    if (!bindClickEvent || !tabButton) return;
    // The button may outlive this list, hence the handle. The handler remembers the key rather
    // than an index, so after Clear an old button's click finds no tab and does nothing.
    tabButton->BindClickEvent([list = Engine::MakeHandle(this), tabKey](QRWElement*) {
        if (TabList* alive = list.Get()) alive->Open(tabKey);
    });
}

// Sets all tabs with this key, unlike GetTab, which stops at the first.
void TabList::SetDoOnlyClickByName(const std::optional<std::string>& tabKey, bool state) {
    for (const std::shared_ptr<TabInfo>& tab : _tabs)
        if (tab->Name == tabKey) tab->DoOnlyClick = state;
}

std::shared_ptr<TabInfo> TabList::GetTab(int idx) const {
    return InRange(idx) ? _tabs[static_cast<std::size_t>(idx)] : nullptr;
}

std::shared_ptr<TabInfo> TabList::GetTab(const std::optional<std::string>& key) const { return GetTab(GetTabIndex(key)); }

int TabList::GetTabIndex(const std::optional<std::string>& key) const {
    const auto found = std::find_if(_tabs.begin(), _tabs.end(), [&key](const auto& tab) { return tab->Name == key; });
    // The -1 for an unknown key is passed on as an index and turned away by the InRange checks in
    // GetTab and OpenImpl.
    return found == _tabs.end() ? -1 : static_cast<int>(found - _tabs.begin());
}

void TabList::Open(const std::optional<std::string>& tabKey) { OpenImpl(GetTabIndex(tabKey), false); }

void TabList::Open(int tabIndex) { OpenImpl(tabIndex, false); }

// Forcing gets past the same-tab check, so the script hears "OnTabSelected" with equal indices,
// such as 2 and 2. A current tab marked DoOnlyClick still gives "TabDoOnlyClick" only.
void TabList::Refresh() { OpenImpl(_currentTabIndex, true); }

void TabList::Clear() {
    // Has to be reset along with the tabs: otherwise, after refilling the list, opening the tab at
    // the old index could be refused as already open.
    _currentTabIndex = -1;
    _tabs.clear();
}

// ---- Opening -----------------------------------------------------------------------------------------

void TabList::OpenImpl(int tabIndex, bool forceRefresh) {
    if (!InRange(tabIndex)) return;
    // Held for the whole opening: a script may clear the tabs meanwhile.
    const std::shared_ptr<TabInfo> tab = _tabs[static_cast<std::size_t>(tabIndex)];
    // Handled before any state changes, so such a tab never becomes current through this call and
    // its button gets no simulated click.
    if (tab->DoOnlyClick) {
        CallScript("TabDoOnlyClick", tabIndex, std::nullopt);
        return;
    }
    // The click the simulated click below causes, back through the button's handler.
    if (tabIndex == _openInProgressTabIndex) return;
    const int previous = _currentTabIndex;
    if (tabIndex == previous && !forceRefresh && !allowClickOnSameTab) return;
    // Set before the click, which re-enters here through the bound handler. The same-tab check
    // alone would not stop that when allowClickOnSameTab is on, and the calls would recurse
    // without end.
    _openInProgressTabIndex = _currentTabIndex = tabIndex;
    UIUtils::SimulateClick(tab->Button.get());
    // Reads the member again because a click handler may have opened another tab or cleared the
    // list. Going from tab 0 to tab 2 normally reports 2 and 0; the first opening after Clear
    // reports -1 as the previous tab.
    CallScript("OnTabSelected", _currentTabIndex, previous);
    // Released only after the script returns, so reopening the same tab from within
    // "OnTabSelected" is ignored as well.
    _openInProgressTabIndex = -1;
}

// Without a second value the script gets one argument fewer, not an empty one, which is why there
// are two arrays.
void TabList::CallScript(const char* functionName, int first, std::optional<int> second) {
    const std::shared_ptr<QRWElement> element = Element();
    if (!element) return;
    if (second) {
        const Any args[] = {Any(this), Any(first), Any(*second)};
        element->TryCallFunction(functionName, args);
    } else {
        const Any args[] = {Any(this), Any(first)};
        element->TryCallFunction(functionName, args);
    }
}

// The tabs stay behind because they refer to the original's buttons; the copy starts empty and
// Find does not see it before its own OnInit.
std::unique_ptr<Engine::Component> TabList::Clone() const {
    auto copy = std::make_unique<TabList>();
    copy->ID = ID;
    copy->allowClickOnSameTab = allowClickOnSameTab;
    return copy;
}

}  // namespace Framework::UI

CELLBLOCK_INSTANTIATE_TYPE(::Framework::UI::TabInfo)
CELLBLOCK_INSTANTIATE_TYPE(::Framework::UI::TabList)
