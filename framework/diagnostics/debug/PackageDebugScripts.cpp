#include "framework/diagnostics/debug/PackageDebugScripts.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Log.h"
#include "framework/assets/patch/PackageManager.h"
#include "framework/assets/patch/PatchManager.h"
#include "framework/data/PackageData.h"
#include "framework/data/PackageGroup.h"
#include "framework/diagnostics/debug/DebugWindows.h"
#include "framework/script/host/ScriptUtils.h"
#include "framework/ui/toolkit/scroll/QRWScrollArea.h"
#include "framework/ui/toolkit/widgets/QRWLabel.h"
#include "framework/ui/utils/UIUtils.h"
#include "platform/base/Exception.h"

namespace Framework::Diagnostics {

using Patch::PackageManager;
using Patch::PackageStatus;
using Patch::PatchManager;
using QuorScript::Host::ScriptUtils;
using UI::UIUtils;

namespace {

constexpr const char* kPackageDebugNamespace = "Framework.Diagnostics";

const std::string& PackageDebugIdOf(const Data::GameData* record) {
    static const std::string none;
    return record && record->ID ? *record->ID : none;
}

// The descendant label of that id, or null (a label the layout lacks is not an error).
QuorWin::QRWLabel* PackageDebugLabel(QRWElement* root, const std::string& id) {
    return dynamic_cast<QuorWin::QRWLabel*>(UIUtils::FindChild(root, id).get());
}

QuorWin::QRWScrollArea& PackageDebugArea(QRWElement* root, const std::string& id) {
    auto* area = dynamic_cast<QuorWin::QRWScrollArea*>(UIUtils::FindChild(root, id).get());
    if (area == nullptr) throw Base::NullReferenceException("No scroll area '" + id + "' in the window");
    return *area;
}

// The area's rows follow the records: bound again in place while each row holds a record of
// the same id at the same place, else made anew, one per record, from the top.
template <class Record>
void PackageDebugRows(QuorWin::QRWScrollArea& area, const std::vector<std::shared_ptr<Record>>& records) {
    const auto rows = area.Children();
    bool same = rows.size() == records.size();
    for (std::size_t i = 0; same && i < rows.size(); ++i) {
        const auto* held = rows[i] ? rows[i]->DataContext.template TryGet<Data::GameData>() : nullptr;
        same = held != nullptr && records[i] && PackageDebugIdOf(held) == PackageDebugIdOf(records[i].get());
    }
    if (same) {
        for (std::size_t i = 0; i < rows.size(); ++i) rows[i]->BindData(Any::Shared(records[i]));
        return;
    }
    UIUtils::ClearContainer(&area);
    for (std::size_t i = 0; i < records.size(); ++i) {
        auto row = UIUtils::AppendNewElement(&area, PackageDebugWindow::RowTemplate, static_cast<int>(i),
                                             QuorWin::QRWAnchorPoint::Top, Any::Shared(records[i]));
        if (row) row->SetId(records[i] ? records[i]->ID : std::nullopt);
    }
    area.ScrollToTop();
}

struct PackageRowLook {
    const char* nameColor;
    const char* status;
    const char* control;
    bool progressShown;
};

PackageRowLook PackageRowLookOf(PackageStatus status) {
    switch (status) {
        case PackageStatus::Pending: return {"FF5D00", "Pending", "Cancel", true};
        case PackageStatus::Downloading: return {"FFEB04", "Downloading ...", "Cancel", true};
        case PackageStatus::Downloaded: return {"00FF00", "Downloaded", "Remove", false};
        case PackageStatus::None: break;
    }
    return {"FFFFFF", "", "Download", false};
}

void PackageDebugSetText(QRWElement* element, const std::string& text) {
    if (element != nullptr) UIUtils::SetText(element, text, {});
}

}  // namespace

void CalderFramework_UI_Debug_PackageDebug_Root::OnActivated(QRWElement* element, QRWContainer*) {
    // The window's chain goes on while it is scheduled: a return to the window starts none.
    for (const QuorScript::Host::CallAction& call : ScriptUtils::DelayedCalls())
        if (call.function == "OnRefreshTimer" && call.target.Data() == static_cast<void*>(element)) return;
    OnRefreshTimer(element);
}

void CalderFramework_UI_Debug_PackageDebug_Root::OnRefreshTimer(QRWElement* element) {
    Refresh(element);
    ScriptUtils::CallDelayed(PackageDebugWindow::RefreshSeconds, element->shared_from_this(), "OnRefreshTimer", {});
}

void CalderFramework_UI_Debug_PackageDebug_Root::Refresh(QRWElement* element) {
    const PatchManager* patch = PatchManager::Instance();
    const std::string patchName = patch ? patch->CurrentPatchName() : std::string();
    if (QuorWin::QRWLabel* label = PackageDebugLabel(element, "PatchStatus"))
        UIUtils::SetText(label, patchName.empty() ? std::string("Currently disabled")
                                                  : patchName + " (" + std::to_string(patch->Version()) + ")",
                         {});

    PackageManager* packages = PackageManager::Instance();
    static const std::vector<std::shared_ptr<Data::PackageGroup>> noGroups;
    const auto& groups = packages && packages->GetData() ? *packages->GetData() : noGroups;
    PackageDebugRows(PackageDebugArea(element, "ScrollAreaPackages"),
                     packages ? packages->GetAllPackages() : std::vector<std::shared_ptr<Data::PackageData>>());
    PackageDebugRows(PackageDebugArea(element, "ScrollAreaGroups"), groups);

    if (QuorWin::QRWLabel* label = PackageDebugLabel(element, "Current")) {
        const std::string downloaded = patch ? patch->CurrentlyDownloaded() : std::string();
        UIUtils::SetText(label, downloaded.empty() ? std::string()
                                                   : "Currently downloading: " + downloaded + " " + patch->CurrentStatus(),
                         {});
    }
}

void CalderFramework_UI_Debug_PackageDebug_Root::Reflect(TypeBuilder<CalderFramework_UI_Debug_PackageDebug_Root>& t) {
    t.Name(kPackageDebugNamespace, "CalderFramework_UI_Debug_PackageDebug_Root")
        .StaticMethod("OnActivated", &OnActivated, {"element", "window"})
        .StaticMethod("OnRefreshTimer", &OnRefreshTimer, {"element"})
        .StaticMethod("Refresh", &Refresh, {"element"});
}

void CalderFramework_UI_Debug_PackageDebug_Root_BG::Reflect(TypeBuilder<CalderFramework_UI_Debug_PackageDebug_Root_BG>& t) {
    t.Name(kPackageDebugNamespace, "CalderFramework_UI_Debug_PackageDebug_Root_BG")
        .StaticMethod("OnClick", &OnClick, {"element", "window"});
}

void CalderFramework_UI_Debug_PackageDebug_Root_Close::OnClick(QRWElement*, QRWContainer* window) { DebugWindows::Close(window); }
void CalderFramework_UI_Debug_PackageDebug_Root_Close::Reflect(
    TypeBuilder<CalderFramework_UI_Debug_PackageDebug_Root_Close>& t) {
    t.Name(kPackageDebugNamespace, "CalderFramework_UI_Debug_PackageDebug_Root_Close")
        .StaticMethod("OnClick", &OnClick, {"element", "window"});
}

void CalderFramework_UI_Debug_PackageDebug_Root_Refresh::OnClick(QRWElement*, QRWContainer*) {
    if (PatchManager* patch = PatchManager::Instance()) patch->RestartDetection();
}
void CalderFramework_UI_Debug_PackageDebug_Root_Refresh::Reflect(
    TypeBuilder<CalderFramework_UI_Debug_PackageDebug_Root_Refresh>& t) {
    t.Name(kPackageDebugNamespace, "CalderFramework_UI_Debug_PackageDebug_Root_Refresh")
        .StaticMethod("OnClick", &OnClick, {"element", "window"});
}

void CalderFramework_UI_Debug_PackageDebug_Root_Patches_Remove::OnClick(QRWElement*, QRWContainer*) {
    if (PatchManager* patch = PatchManager::Instance()) patch->EraseCurrentPatch();
}
void CalderFramework_UI_Debug_PackageDebug_Root_Patches_Remove::Reflect(
    TypeBuilder<CalderFramework_UI_Debug_PackageDebug_Root_Patches_Remove>& t) {
    t.Name(kPackageDebugNamespace, "CalderFramework_UI_Debug_PackageDebug_Root_Patches_Remove")
        .StaticMethod("OnClick", &OnClick, {"element", "window"});
}

void CalderFramework_UI_Debug_PackageWidget_RootWidget::OnDataBind(QRWElement* element, QRWContainer*, Any data) {
    const Data::GameData* record = nullptr;
    PackageStatus status = PackageStatus::None;
    std::optional<float> progress;
    bool package = false;
    if (const auto* p = data.TryGet<Data::PackageData>()) {
        record = p, package = true;
        status = PackageManager::GetStatus(*p);
        progress = PackageManager::GetProgress(*p);
    } else if (const auto* g = data.TryGet<Data::PackageGroup>()) {
        record = g;
        status = PackageManager::GetStatus(*g);
        progress = PackageManager::GetProgress(*g);
    }
    const std::string& id = PackageDebugIdOf(record);
    const PackageRowLook look = PackageRowLookOf(status);

    QRWElement* name = PackageDebugLabel(element, "Name");
    PackageDebugSetText(name, id);
    if (name != nullptr) UIUtils::SetTextColor(name, look.nameColor);
    PackageDebugSetText(PackageDebugLabel(element, "Status"), look.status);
    std::string version;
    if (package && status == PackageStatus::Downloaded) {
        const PatchManager* patch = PatchManager::Instance();
        version = "v" + std::to_string(patch ? patch->GetPackageVersion(id) : 0);
    }
    PackageDebugSetText(PackageDebugLabel(element, "Version"), version);
    PackageDebugSetText(UIUtils::FindChild(element, "Control").get(), look.control);
    QRWElement* bar = UIUtils::FindChild(element, "Progress").get();
    if (progress) UIUtils::SetProgress(bar, *progress);
    UIUtils::SetVisible(bar, look.progressShown);
}

void CalderFramework_UI_Debug_PackageWidget_RootWidget::Reflect(
    TypeBuilder<CalderFramework_UI_Debug_PackageWidget_RootWidget>& t) {
    t.Name(kPackageDebugNamespace, "CalderFramework_UI_Debug_PackageWidget_RootWidget")
        .StaticMethod("OnDataBind", &OnDataBind, {"element", "window", "data"});
}

void CalderFramework_UI_Debug_PackageWidget_RootWidget_Control::OnClick(QRWElement* element, QRWContainer*) {
    const Any record = element->Parent() ? element->Parent()->DataContext : Any();
    const auto onDownloaded = ScriptUtils::CreateGenericAction<std::string, bool>(element->shared_from_this(), "OnDownloaded");
    if (const auto* p = record.TryGet<Data::PackageData>()) {
        if (PackageManager::GetStatus(*p) != PackageStatus::None)
            PackageManager::Remove(*p);
        else if (PackageManager* packages = PackageManager::Instance())
            packages->Require(*p, onDownloaded);
    } else if (const auto* g = record.TryGet<Data::PackageGroup>()) {
        if (PackageManager::GetStatus(*g) != PackageStatus::None)
            PackageManager::Remove(*g);
        else if (PackageManager* packages = PackageManager::Instance())
            packages->Require(*g, onDownloaded);
    }
    // The window is the row's top ancestor; its first child, the window's Root, rewrites it.
    QRWElement* top = element;
    while (top->Parent() != nullptr) top = top->Parent();
    if (auto* window = dynamic_cast<QRWContainer*>(top); window && window->ChildrenCount() > 0)
        window->Children()[0]->CallFunction("Refresh", {});
}

void CalderFramework_UI_Debug_PackageWidget_RootWidget_Control::OnDownloaded(QRWElement*, const std::string& package, bool) {
    Log::Trace("Finished downloading {0}", package);
}

void CalderFramework_UI_Debug_PackageWidget_RootWidget_Control::Reflect(
    TypeBuilder<CalderFramework_UI_Debug_PackageWidget_RootWidget_Control>& t) {
    t.Name(kPackageDebugNamespace, "CalderFramework_UI_Debug_PackageWidget_RootWidget_Control")
        .StaticMethod("OnClick", &OnClick, {"element", "window"})
        .StaticMethod("OnDownloaded", &OnDownloaded, {"element", "package", "success"});
}

void AddPackageDebugScripts(Module& m) {
    TypeOf<std::function<void(QRWElement*, QRWContainer*, Any)>>();
    TypeOf<std::function<void(QRWElement*, const std::string&, bool)>>();
    AddType<CalderFramework_UI_Debug_PackageDebug_Root>(m);
    AddType<CalderFramework_UI_Debug_PackageDebug_Root_BG>(m);
    AddType<CalderFramework_UI_Debug_PackageDebug_Root_Close>(m);
    AddType<CalderFramework_UI_Debug_PackageDebug_Root_Refresh>(m);
    AddType<CalderFramework_UI_Debug_PackageDebug_Root_Patches_Remove>(m);
    AddType<CalderFramework_UI_Debug_PackageWidget_RootWidget>(m);
    AddType<CalderFramework_UI_Debug_PackageWidget_RootWidget_Control>(m);
}

}  // namespace Framework::Diagnostics
