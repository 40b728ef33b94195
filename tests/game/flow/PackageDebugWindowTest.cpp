// The package window of the debug layout file over test packages and a patch manager on a
// local bucket: the patch and download lines, the rows of every status, the "Control"
// button, one refresh chain per window, and rows that follow their records.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "framework/assets/patch/PackageManager.h"
#include "framework/data/GameDataBroker.h"
#include "framework/data/PackageData.h"
#include "framework/data/PackageGroup.h"
#include "framework/diagnostics/debug/DebugWindows.h"
#include "framework/diagnostics/debug/DiagnosticsModule.h"
#include "framework/script/host/ScriptUtils.h"
#include "framework/script/program/ProgramModule.h"
#include "framework/ui/UIModule.h"
#include "framework/ui/input/Finger.h"
#include "framework/ui/screens/UIManager.h"
#include "framework/ui/toolkit/elements/DefaultElementTemplates.h"
#include "framework/ui/toolkit/elements/PrefabCacheManager.h"
#include "framework/ui/toolkit/elements/QRWContainer.h"
#include "framework/ui/toolkit/widgets/QRWLabel.h"
#include "framework/ui/toolkit/widgets/QRWProgressBar.h"
#include "framework/ui/toolkit/windows/QRWWindowManager.h"
#include "framework/ui/utils/UIUtils.h"
#include "game/flow/GameWindowFiles.h"
#include "game/flow/Main.h"
#include "platform/engine/Screen.h"
#include "platform/widgets/UIRoot.h"
#include "tests/framework/assets/patch/PatchManagerFixture.h"
#include "tests/game/flow/WindowsUI.h"

namespace PackageDebugWindowTest {

using namespace Framework::QuorWin;
using Framework::Data::PackageData;
using Framework::Data::PackageGroup;
using Framework::Diagnostics::DebugWindows;
using Framework::Patch::PackageManager;
using Framework::UI::UIManager;
using Framework::UI::UIUtils;

// Only the ID is filled in, so the differing statuses that rows show must come from the patch
// manager, matched by this string.
std::shared_ptr<PackageData> PackageRecord(const std::string& id) {
    auto p = std::make_shared<PackageData>();
    p->ID = id;
    return p;
}
// Each member gets a record of its own, even when an ID repeats. Two groups that both list "done"
// therefore hold two separate records with one ID, and the window shows a row for each.
std::shared_ptr<PackageGroup> GroupRecord(const std::string& id, const std::vector<std::string>& members) {
    auto g = std::make_shared<PackageGroup>();
    g->ID = id;
    // The list has to be created before anything is pushed to it; this also makes an empty member
    // list an existing, empty list rather than an absent one.
    g->Packages.emplace();
    for (const std::string& m : members) g->Packages->push_back(PackageRecord(m));
    return g;
}

// What a row shows.
struct Row {
    // Rows are built by position, both in Shown and in the expected values, so reordering these
    // fields would silently swap their strings.
    std::string name, nameColor, status, version, control;
    bool progressShown;
    bool operator==(const Row&) const = default;
};
// GoogleTest finds this operator through the namespace of Row and prints whole rows when a
// comparison fails. The quotes around status and version make an empty text visible.
std::ostream& operator<<(std::ostream& out, const Row& r) {
    return out << r.name << " " << r.nameColor << " '" << r.status << "' '" << r.version << "' " << r.control
               << (r.progressShown ? " progress" : "");
}

// Joins two set-ups: the patch manager's fixture, which supplies helpers such as Make, RunUntil
// and Frames, and the window toolkit with the debug layout registered. A test prepares its
// packages first and then calls Open.
class PackageDebugWindowTest : public PatchTests::PatchManagerTest {
protected:
    // The base goes first, because the window toolkit is started on the runtime it has prepared.
    void SetUp() override {
        PatchManagerTest::SetUp();
        windows = GameFlowTests::StartWindowsUI(true);
    }
    // Runs against the order of the set-up: the windows close first, so no open window outlives
    // the managers its rows read from.
    void TearDown() override {
        GameFlowTests::StopWindowsUI();
        Framework::Data::GameDataBroker::Instance()->OnQuit();
        PatchManagerTest::TearDown();
    }

    // The package manager of these groups, registered with the broker.
    PackageManager& Packages(std::vector<std::shared_ptr<PackageGroup>> groups) {
        // The local pointer ends with this function, so the returned reference relies on the
        // broker's registration to keep the manager alive. The groups are loaded before that
        // registration.
        auto manager = std::make_shared<PackageManager>();
        manager->UpdateData(Framework::Any(std::make_shared<PackageManager::List>(std::move(groups))));
        Framework::Data::GameDataBroker::Instance()->RegisterManager(manager, "");
        return *manager;
    }
    // Puts a package in the index at a chosen version: version 0 makes it show as pending, a
    // higher one as downloaded. A failed assertion here leaves only this helper, not the calling
    // test.
    void Indexed(Framework::Patch::PatchManager* m, const std::string& name, int version) {
        ASSERT_TRUE(m->AddPackage(name, Framework::Data::PackageType::Content, -1, true));
        m->GetAssetsIndexTable()->Packages.at(name)->Version = version;
    }
    // Uses EXPECT because the ASSERT macros need a function that returns void, so a failed opening
    // is reported here and the null window still goes to the caller.
    std::shared_ptr<QRWContainer> Open() {
        auto window = UIManager::Instance()->SwitchScreen("PackageDebug", DebugWindows::DebugLayer);
        EXPECT_NE(window, nullptr);
        return window;
    }
    static std::string Text(const std::shared_ptr<QRWContainer>& window, const std::string& id) {
        return UIUtils::GetText(window->FindChild(id, true).get());
    }
    // Returns a copy that shares ownership of the rows. A later refresh can't alter it, and the
    // elements in it stay alive for comparison.
    static std::vector<std::shared_ptr<QRWElement>> Rows(const std::shared_ptr<QRWContainer>& window, const char* area) {
        auto* scroll = dynamic_cast<QRWContainer*>(window->FindChild(area, true).get());
        const auto children = scroll->Children();
        return {children.begin(), children.end()};
    }
    // A name without a text colour gives an empty colour string, so a missing colour shows up as a
    // difference instead of an error.
    static Row Shown(const std::shared_ptr<QRWElement>& row) {
        auto* r = dynamic_cast<QRWContainer*>(row.get());
        auto* name = dynamic_cast<QRWLabel*>(r->FindChild("Name", true).get());
        return {UIUtils::GetText(name), name->TextColor().value_or(""), UIUtils::GetText(r->FindChild("Status", true).get()),
                UIUtils::GetText(r->FindChild("Version", true).get()), UIUtils::GetText(r->FindChild("Control", true).get()),
                r->FindChild("Progress", true)->Visible()};
    }
    static std::vector<Row> Shown(const std::vector<std::shared_ptr<QRWElement>>& rows) {
        std::vector<Row> out;
        for (const auto& row : rows) out.push_back(Shown(row));
        return out;
    }
    // Counts the waiting timer calls by function name, adding 1 for each match. The list isn't
    // tied to a window, so a second chain from any window would raise the count to 2.
    static int Chains() {
        int n = 0;
        for (const auto& call : QuorScript::Host::ScriptUtils::DelayedCalls()) n += call.function == "OnRefreshTimer";
        return n;
    }
    // The function is called on the window's first child rather than on the window, which
    // refreshes the rows without waiting for the timer.
    static void Refresh(const std::shared_ptr<QRWContainer>& window) { window->Children()[0]->CallFunction("Refresh", {}); }

    // Not owned: StopWindowsUI releases the manager, so the pointer is stale after the tear-down.
    QRWWindowManager* windows = nullptr;
};

// Neither Make nor Packages is called, so the window has to open and fill its lines without any
// groups to list.
TEST_F(PackageDebugWindowTest, WithoutPatchingThePatchLineSaysDisabledAndNothingIsDownloading) {
    auto window = Open();
    EXPECT_EQ(Text(window, "PatchStatus"), "Currently disabled");
    EXPECT_EQ(Text(window, "Current"), "");
    EXPECT_TRUE(Rows(window, "ScrollAreaPackages").empty());
    EXPECT_TRUE(Rows(window, "ScrollAreaGroups").empty());
}

// Package rows follow the groups in order and keep repeats: 3 from G1, 1 from G2 and 1 from G3
// make 5 rows.
TEST_F(PackageDebugWindowTest, EachStatusHasItsRowAndAGroupIsNeverPending) {
    Framework::Patch::PatchManager* m = Make();
    Indexed(m, "pending", 0);
    Indexed(m, "done", 3);
    // "unknown" is left out of the index on purpose, to get the row of a package that was never
    // asked for.
    Packages({GroupRecord("G1", {"pending", "done", "unknown"}), GroupRecord("G2", {"done"}),
              GroupRecord("G3", {"pending"})});
    auto window = Open();
    EXPECT_EQ(Text(window, "PatchStatus"), std::string(PatchTests::Hotfix) + " (0)");
    EXPECT_EQ(Shown(Rows(window, "ScrollAreaPackages")),
              (std::vector<Row>{{"pending", "FF5D00", "Pending", "", "Cancel", true},
                                {"done", "00FF00", "Downloaded", "v3", "Remove", false},
                                {"unknown", "FFFFFF", "", "", "Download", false},
                                {"done", "00FF00", "Downloaded", "v3", "Remove", false},
                                {"pending", "FF5D00", "Pending", "", "Cancel", true}}));
    // A group counts as downloaded only when all its packages are: G1 has one of three and still
    // offers "Download", while G2 offers "Remove". G3 shows no status although its only package is
    // pending.
    EXPECT_EQ(Shown(Rows(window, "ScrollAreaGroups")),
              (std::vector<Row>{{"G1", "FFFFFF", "", "", "Download", false},
                                {"G2", "00FF00", "Downloaded", "", "Remove", false},
                                {"G3", "FFFFFF", "", "", "Download", false}}));
    const auto groups = Rows(window, "ScrollAreaGroups");
    EXPECT_EQ(groups[0]->Id(), std::optional<std::string>("G1"));
    // The bar of the downloaded group G2 stands at full even though its row hides it.
    auto* bar = dynamic_cast<QRWProgressBar*>(dynamic_cast<QRWContainer*>(groups[1].get())->FindChild("Progress", true).get());
    EXPECT_FLOAT_EQ(bar->Value(), 1);
}

TEST_F(PackageDebugWindowTest, ADownloadingPackageAndItsGroupOfferCancelAndTheDownloadLineNamesIt) {
    Blob(PatchTests::Hotfix, 2);
    PublishedManifest(PatchTests::Hotfix, 2, R"({"Version":2,"Assets":{"X":"x/x.qrd"}})");
    Published(PatchTests::Hotfix, "x/x.qrd", "x");
    // Set before patching is enabled, so that the download of this file is the one held up.
    slowPath = std::string(PatchTests::Hotfix) + "/x/x.qrd";
    Framework::Patch::PatchManager* m = Make();
    Packages({GroupRecord("G", {PatchTests::Hotfix})});
    m->SetEnabled(true);
    // Waits for the held-up download to begin, so the window opens in the middle of it and the
    // "Downloading ..." rows don't depend on timing.
    ASSERT_TRUE(RunUntil([&] { return slowStarted.load(); }));
    auto window = Open();
    EXPECT_EQ(Shown(Rows(window, "ScrollAreaPackages")),
              (std::vector<Row>{{PatchTests::Hotfix, "FFEB04", "Downloading ...", "", "Cancel", true}}));
    EXPECT_EQ(Shown(Rows(window, "ScrollAreaGroups")),
              (std::vector<Row>{{"G", "FFEB04", "Downloading ...", "", "Cancel", true}}));
    // The status is read again here and matches the window's text because no frame runs between
    // opening the window and this check.
    EXPECT_EQ(Text(window, "Current"), "Currently downloading: " + std::string(PatchTests::Hotfix) + " " + m->CurrentStatus());
}

// The package rows are "pending", "fresh", "a" and "b", at indexes 0 to 3; the groups are "Single"
// at 0 and "Both" at 1.
TEST_F(PackageDebugWindowTest, ControlRequiresOrRemovesThePackageOrTheWholeGroupAndRewritesTheWindowAtOnce) {
    Framework::Patch::PatchManager* m = Make();
    Indexed(m, "pending", 0);
    Indexed(m, "a", 2);
    Indexed(m, "b", 5);
    Packages({GroupRecord("Single", {"pending", "fresh"}), GroupRecord("Both", {"a", "b"})});
    auto window = Open();
    // Looks the row up anew for each click, so the test doesn't depend on elements surviving the
    // rewrite that a click causes.
    const auto click = [&](const char* area, std::size_t index) {
        auto row = dynamic_cast<QRWContainer*>(Rows(window, area)[index].get());
        row->FindChild("Control", true)->OnClick();
    };
    click("ScrollAreaPackages", 0);  // cancels the pending package
    EXPECT_FALSE(m->IsPackagePending("pending"));
    // No frame or refresh comes between the click and this check, so the click itself must have
    // rewritten the row.
    EXPECT_EQ(Shown(Rows(window, "ScrollAreaPackages")[0]).status, "");
    click("ScrollAreaPackages", 1);  // asks for the unknown one
    EXPECT_TRUE(m->IsPackagePending("fresh"));
    EXPECT_EQ(Shown(Rows(window, "ScrollAreaPackages")[1]).control, "Cancel");
    // One entry after two clicks: the request for "fresh" added it and the earlier cancel added
    // none. The assertion also guards the index below.
    ASSERT_EQ(PackageManager::Instance()->PackageActions().size(), 1u);
    // Called by hand to stand for a finished download; the log line is the effect that is checked.
    PackageManager::Instance()->PackageActions()[0].OnDownloaded("fresh", true);
    EXPECT_EQ(LoggedWith("Finished downloading fresh"), 1);

    click("ScrollAreaGroups", 1);  // removes every package of the downloaded group
    EXPECT_FALSE(m->IsPackagePending("a"));
    EXPECT_FALSE(m->IsPackagePending("b"));
    // With neither package downloaded any more the same button changes its meaning, so the next
    // click on it asks for both.
    EXPECT_EQ(Shown(Rows(window, "ScrollAreaGroups")[1]).control, "Download");
    click("ScrollAreaGroups", 1);  // and asks for all of them again
    EXPECT_TRUE(m->IsPackagePending("a"));
    EXPECT_TRUE(m->IsPackagePending("b"));
}

TEST_F(PackageDebugWindowTest, AReturnToTheWindowLeavesOneChainWhichEndsWithTheWindow) {
    Packages({GroupRecord("G", {"p"})});
    UIManager* ui = UIManager::Instance();
    auto window = Open();
    EXPECT_EQ(Chains(), 1);
    // Each round covers the window and uncovers it again. If every return added a chain without
    // ending the old one, the count would be 2 after the first round and 3 after the second.
    for (int i = 0; i < 2; ++i) {
        auto over = ui->SwitchScreen("Debug-Plugins", DebugWindows::DebugLayer);
        ui->CloseScreen(over.get());
        // The same window object must be back on top; otherwise the count would belong to a
        // rebuilt window.
        ASSERT_EQ(ui->GetTopScreen(DebugWindows::DebugLayer), window);
        EXPECT_EQ(Chains(), 1);
    }
    Frames(3);
    EXPECT_EQ(Chains(), 1);
    ui->CloseScreen(window.get());
    // Time passes before the count, so a call still waiting at the close may run out, but it must
    // not schedule another.
    Frames(2);
    EXPECT_EQ(Chains(), 0);
}

TEST_F(PackageDebugWindowTest, RowsFollowASameLengthListOfNewRecordsAndAnUnchangedListCreatesNoElement) {
    PackageManager& packages = Packages({GroupRecord("G", {"a", "b"})});
    auto window = Open();
    const auto before = Rows(window, "ScrollAreaPackages");
    const auto groupsBefore = Rows(window, "ScrollAreaGroups");
    Frames(4);
    Refresh(window);
    // Shared pointers compare by identity, so this proves that the elements were reused and not
    // merely equal in content. The copy keeps the old ones alive, so a new element can't take over
    // an old address.
    EXPECT_EQ(Rows(window, "ScrollAreaPackages"), before);
    EXPECT_EQ(Rows(window, "ScrollAreaGroups"), groupsBefore);

    packages.ResetData();
    // The new list again has one group of two packages. A window that compared only lengths would
    // keep showing "a" and "b".
    packages.UpdateData(Framework::Any(std::make_shared<PackageManager::List>(PackageManager::List{GroupRecord("H", {"c", "d"})})));
    Refresh(window);
    const auto after = Rows(window, "ScrollAreaPackages");
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(Shown(after[0]).name, "c");
    EXPECT_EQ(Shown(after[1]).name, "d");
    EXPECT_EQ(Shown(Rows(window, "ScrollAreaGroups")[0]).name, "H");
}

}  // namespace PackageDebugWindowTest
