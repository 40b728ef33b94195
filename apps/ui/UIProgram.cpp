/*
 * Carries one run from command line to exit code, in stages: parse, start the interface, register
 * layouts, then list or open. Results go to out and failures to err; the first failure ends the
 * run. The helpers below report by return value and leave the printing to RunUIProgram. The window
 * manager is a shared instance that StartUI hands over and the later stages work on.
 */
#include "apps/ui/UIProgram.h"

#include <algorithm>
#include <exception>
#include <system_error>

#include "apps/common/DataFolder.h"
#include "apps/ui/ElementDump.h"
#include "apps/ui/UIOptions.h"
#include "framework/app/SystemCore.h"
#include "framework/app/startup/MainBase.h"
#include "framework/app/startup/SystemCoreStartup.h"
#include "framework/data/proto/ProtoException.h"
#include "framework/diagnostics/debug/DiagnosticsModule.h"
#include "framework/script/program/ProgramModule.h"
#include "framework/ui/UIModule.h"
#include "framework/ui/input/Finger.h"
#include "framework/ui/screens/UIManager.h"
#include "framework/ui/screens/UIProcess.h"
#include "framework/ui/toolkit/ToolkitModule.h"
#include "framework/ui/toolkit/elements/DefaultElementTemplates.h"
#include "framework/ui/toolkit/elements/PrefabCacheManager.h"
#include "framework/ui/toolkit/elements/QRWContainer.h"
#include "framework/ui/toolkit/windows/QRWWindowManager.h"
#include "framework/util/ui/UtilUIModule.h"
#include "platform/base/File.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Screen.h"

namespace UIApp {

using namespace Framework;
using QuorWin::QRWWindowManager;

namespace {

using Json = nlohmann::ordered_json;

Json SizeJson(UISize size) { return {{"width", size.width}, {"height", size.height}}; }

// The layout files of the "ui" folder of the default data folder (the one that holds one),
// sorted; absent when there is no such folder.
std::optional<std::vector<std::string>> DefaultLayouts(const AppCommon::DataFolderPlaces& places) {
    const std::optional<std::filesystem::path> data = AppCommon::FindDataFolder(places, "ui");
    std::error_code code;
    // With an error code given, a folder that cannot be examined counts as missing instead of
    // throwing.
    if (!data || !std::filesystem::is_directory(*data / "ui", code)) return std::nullopt;
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(*data / "ui", code)) {
        const std::filesystem::path& path = entry.path();
        // The extension match is case-sensitive; a folder with no match gives an empty list, not
        // an absent one, and the run goes on without a layout file.
        if (entry.is_regular_file(code) && (path.extension() == ".protoqrw" || path.extension() == ".qrw"))
            files.push_back(path.string());
    }
    // Directory order is unspecified; sorting makes the registration order the same on each run.
    std::sort(files.begin(), files.end());
    return files;
}

// The start-up of the interface as the application's entry object runs it; answers the
// window manager, or nullptr when the root template is missing.
QRWWindowManager* StartUI(const UIOptions& options) {
    QuorWin::RegisterToolkitModule();
    QuorScript::RegisterProgramModule();
    UI::RegisterUIModule();
    // The debug windows' scripts, as the application's start-up registers them.
    Diagnostics::RegisterDiagnosticsModule();
    // The element functions' particle operations come from the UI utilities above the UI layer.
    RegisterUtilUIModule();
    // The requested size is set before InitUI and InitializeUI, so both run with it in place.
    Engine::Screen::SetSize(options.screen.width, options.screen.height);
    QuorWin::DefaultElementTemplates::Register();
    MainBase::InitUI();
    Engine::GameObject* root = Engine::GameObject::Find("UI Root");
    // Tested before the steps below, which use root without a further check.
    if (root == nullptr || QRWWindowManager::Instance() == nullptr) return nullptr;
    Engine::GameObject::Create("Touch")->AddComponent<UI::Finger>();
    UI::UIProcess::Instance();
    SystemCore::config().MainSceneObject = Engine::Handle<Engine::GameObject>(Engine::GameObject::Create("Main"));
    // The camera is looked for on the root's first child only; without one, a handle made from
    // null is passed on.
    Engine::GameObject* cameraObject = root->GetChild(0);
    Engine::Camera* camera = cameraObject ? cameraObject->GetComponent<Engine::Camera>() : nullptr;
    SystemCoreStartup::InitializeUI({static_cast<float>(options.project.width), static_cast<float>(options.project.height)},
                                    root, Engine::MakeHandle(camera), {});
    return QRWWindowManager::Instance();
}

// Registers the windows of one layout file; false with the reason in `error`.
bool RegisterLayout(QRWWindowManager& manager, const std::string& path, std::string& error) {
    const std::optional<std::vector<std::uint8_t>> bytes = Base::File::ReadAllBytes(path);
    if (!bytes) {
        error = "cannot read " + path;
        return false;
    }
    // The two handlers word the error differently: the first adds the path, the second passes on
    // the message alone.
    try {
        manager.RegisterWindow(*bytes, path);
    } catch (const Data::ProtoException& e) {
        error = path + " is no layout file: " + e.what();
        return false;
    } catch (const std::exception& e) {
        // A value of the file that the toolkit refuses; the message names the element.
        error = e.what();
        return false;
    }
    return true;
}

}  // namespace

int RunUIProgram(const std::vector<std::string>& args, const std::filesystem::path& program, std::ostream& out,
                 std::ostream& err) {
    std::string error;
    std::optional<UIOptions> options = ParseUIOptions(args, error);
    if (!options) {
        err << "cellblock-ui: " << error << '\n' << UIUsage();
        return 2;
    }
    // Help is answered before StartUI, so it needs neither a working interface nor a data folder.
    if (options->help) {
        out << UIUsage();
        return 0;
    }
    QRWWindowManager* manager = StartUI(*options);
    if (manager == nullptr) {
        err << "cellblock-ui: the user interface did not start\n";
        return 1;
    }
    if (options->layouts.empty()) {
        const AppCommon::DataFolderPlaces places = AppCommon::DataFolderPlaces::Of(program);
        std::optional<std::vector<std::string>> found = DefaultLayouts(places);
        if (!found) {
            err << "cellblock-ui: no data/ui folder found " << AppCommon::DataFolderSearch(places)
                << "; name layout files with --layout FILE\n";
            return 1;
        }
        options->layouts = std::move(*found);
    }
    // Files are registered in list order and the first bad one ends the run, before anything is
    // listed or opened.
    for (const std::string& path : options->layouts) {
        if (!RegisterLayout(*manager, path, error)) {
            err << "cellblock-ui: " << error << '\n';
            return 1;
        }
    }
    if (!options->open) {
        // Sorted here so the listing does not depend on the order AvailableWindows gives.
        std::vector<std::string> ids = manager->AvailableWindows();
        std::sort(ids.begin(), ids.end());
        for (const std::string& id : ids) out << id << '\n';
        return 0;
    }
    // Tells an unknown name apart from a window that is known but fails to open, which gets its
    // own message below.
    if (!manager->HasModel(options->open)) {
        err << "cellblock-ui: unknown window " << *options->open << '\n';
        return 1;
    }
    UI::UIManager::WindowPtr window;
    // The frames run inside the try as well, so an exception thrown by one is also reported as a
    // window that did not open.
    try {
        window = UI::UIManager::Instance()->OpenScreen(*options->open, UI::UIManager::Default);
        // A null window skips the loop and is reported after the try.
        for (int frame = 0; window != nullptr && frame < options->frames; ++frame) Engine::Runtime::RunFrame();
    } catch (const std::exception& e) {
        err << "cellblock-ui: window " << *options->open << " did not open: " << e.what() << '\n';
        return 1;
    }
    if (window == nullptr) {
        err << "cellblock-ui: window " << *options->open << " did not open\n";
        return 1;
    }
    if (options->json) {
        const Geometry::Vector2 layout = manager->LayoutSize();
        // The layout size is the one the manager holds, not the --project value, while the screen
        // size is echoed from the options.
        Json document{{"window", *options->open},
                      {"screen", SizeJson(options->screen)},
                      {"layout", {{"width", layout.x}, {"height", layout.y}}},
                      {"root", ElementJson(*window)}};
        out << document.dump(2) << '\n';
    } else {
        DumpElementLines(*window, 0, out);
    }
    return 0;
}

}  // namespace UIApp
