/*
 * Draws and runs a small editor for the list in FabricCloudFilters. Show finds or creates the
 * single instance, switches to its screen and fetches; OnGUI then edits the shared static list
 * directly, so changes are in memory at once and reach the file only through SAVE. The flag
 * _filterAreDirty links the two: edits set it, and the end of a fetch or save clears it.
 */
#include "framework/app/startup/FabricCloudFiltersGUI.h"

#include <optional>

#include "core/util/ExtensionsLinq.h"
#include "framework/app/startup/FabricCloudFilters.h"
#include "framework/diagnostics/debug/kit/DebugUI.h"
#include "framework/ui/screens/UIManager.h"
#include "framework/ui/toolkit/elements/QRWContainer.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/GUILayout.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Object.h"

namespace Framework {

using DebugHelpers::DebugUI;
using Engine::GUILayout;

namespace {
Engine::Handle<FabricCloudFiltersGUI>& Held() {
    static Engine::Handle<FabricCloudFiltersGUI> instance;
    return instance;
}
}  // namespace

FabricCloudFiltersGUI* FabricCloudFiltersGUI::Instance() { return Held().Get(); }

void FabricCloudFiltersGUI::Awake() {
    // A second component removes itself and leaves the held instance as it was.
    if (Instance() != nullptr && Instance() != this) {
        Engine::Object::Destroy(this);
        return;
    }
    Held() = Engine::Handle<FabricCloudFiltersGUI>(this);
}

void FabricCloudFiltersGUI::Start() {
    // Opens the screen for a component that was put in a scene without Show; if Show has already
    // set the screen, nothing is opened twice.
    if (Instance() == this && !_currentScreen) Show();
}

void FabricCloudFiltersGUI::Show() {
    FabricCloudFiltersGUI* gui = Instance();
    // Works on the component just returned, without relying on Instance() to have been set by
    // then.
    if (gui == nullptr) gui = Engine::GameObject::Create("FabricCloudFiltersGUI")->AddComponent<FabricCloudFiltersGUI>();
    gui->_currentScreen = UI::UIManager::Instance()->SwitchScreen(kScreenName, kScreenLayer);
    gui->Refresh();
}

void FabricCloudFiltersGUI::Close() {
    FabricCloudFiltersGUI* gui = Instance();
    if (gui == nullptr || !gui->_currentScreen) return;
    UI::UIManager::Instance()->CloseScreen(gui->_currentScreen.get());
    gui->_currentScreen = nullptr;
}

void FabricCloudFiltersGUI::Refresh() {
    FabricCloudFilters::Fetch(*this, [this] {
        const auto& list = FabricCloudFilters::filters;
        // Both an absent list and an empty one are logged as empty text.
        Engine::Debug::Log(list ? ExtensionsLinq::AggregateAuto(*list, "\n").value_or("") : std::string());
        _filterAreDirty = false;
    });
}

void FabricCloudFiltersGUI::OnGUI() {
    const Engine::GUIStyle& style = DebugUI::defaultScaledButtonStyle();
    GUILayout::BeginHorizontal(DebugUI::GetScreenLayoutRatio(1, bigButtonHeightRatio));
    // A successful refresh replaces the list with the file's content, so unsaved edits are lost.
    if (GUILayout::Button("REFRESH", style, DebugUI::GetScreenLayoutRatioY(bigButtonHeightRatio))) Refresh();
    if (GUILayout::Button("X", style, DebugUI::GetScreenLayoutRatio(0.05f, bigButtonHeightRatio))) {
        // The horizontal group must be ended before this early return, since each Begin call needs
        // its matching End.
        GUILayout::EndHorizontal();
        Close();
        return;
    }
    GUILayout::EndHorizontal();

    auto& filters = FabricCloudFilters::filters;
    if (!filters) {
        GUILayout::Label("Loading filters...", DebugUI::GetScreenLayoutRatioY(bigButtonHeightRatio));
        return;
    }

    GUILayout::BeginHorizontal();
    _newFilter = GUILayout::TextField(_newFilter, DebugUI::GetScreenLayoutRatio(0.5f, bigButtonHeightRatio));
    if (GUILayout::Button("ADD FILTER", style, DebugUI::GetScreenLayoutRatioY(bigButtonHeightRatio))) {
        filters->push_back(_newFilter);
        _filterAreDirty = true;
        _newFilter.clear();
    }
    // The earlier state is put back after SAVE; otherwise an unchanged list would also disable the
    // REMOVE buttons below.
    const bool wasEnabled = GUILayout::enabled();
    GUILayout::SetEnabled(_filterAreDirty);
    if (GUILayout::Button("SAVE", style, DebugUI::GetScreenLayoutRatioY(bigButtonHeightRatio))) {
        // The handler runs only once the file is in place, so after a refused or failed save the
        // flag stays set and SAVE can be pressed again.
        FabricCloudFilters::Save(*this, [this] {
            Engine::Debug::Log("FabricFilter saved successfully");
            _filterAreDirty = false;
        });
    }
    GUILayout::SetEnabled(wasEnabled);
    GUILayout::EndHorizontal();

    // The row is only noted while drawing and erased after the loop, so the indices stay valid and
    // every row is drawn. With filters a, b, c, REMOVE on b notes 1 and leaves a, c.
    std::optional<std::size_t> removed;
    GUILayout::BeginVertical();
    for (std::size_t i = 0; i < filters->size(); ++i) {
        GUILayout::BeginHorizontal();
        GUILayout::Label((*filters)[i], DebugUI::GetScreenLayoutRatioY(bigButtonHeightRatio));
        if (GUILayout::Button("REMOVE", style, DebugUI::GetScreenLayoutRatioY(bigButtonHeightRatio))) removed = i;
        GUILayout::EndHorizontal();
    }
    GUILayout::EndVertical();
    if (removed) {
        filters->erase(filters->begin() + static_cast<std::ptrdiff_t>(*removed));
        _filterAreDirty = true;
    }
}

}  // namespace Framework
