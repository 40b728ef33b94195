/*
 * Runs the scene's lifecycle: Initialize stores the ready callback, two reports each clear a wait
 * flag, and the report that clears the last one starts the scene. Enter uses neither the flags nor
 * the stored callback.
 */
#include "framework/app/startup/BaseScene.h"

#include <utility>

#include "framework/app/GameApplication.h"
#include "platform/engine/Application.h"
#include "platform/engine/QualitySettings.h"
#include "platform/engine/Waits.h"

namespace Framework::SceneManagement {

namespace {
constexpr int kUploadTimeSlice = 2;
}  // namespace

void BaseScene::Initialize(Any data, Action onSceneReady) {
    Data = std::move(data);
    _onSceneReady = std::move(onSceneReady);
    OnInit();
}

void BaseScene::InitializeFinished() {
    _waitInitialization = false;
    TryStart();
}

void BaseScene::AssetsLoadingFinished() {
    _waitDataLoaded = false;
    TryStart();
}

void BaseScene::TryStart() {
    // Nothing here sets the flags again, so a report made after the start passes this test and
    // runs OnStart once more; make each report once per scene.
    if (_waitInitialization || _waitDataLoaded) return;
    GameApplication::Instance()->SetGameState(GameState::Playing);
    Engine::Application::SetBackgroundLoadingPriority(Engine::ThreadPriority::Low);
    Engine::QualitySettings::SetAsyncUploadTimeSlice(kUploadTimeSlice);
    OnStart();
}

void BaseScene::Enter(Any data, Action onSceneReady) {
    GameApplication::Instance()->SetGameState(GameState::Playing);
    Engine::QualitySettings::SetAsyncUploadTimeSlice(kUploadTimeSlice);
    Data = std::move(data);
    OnEnter();
    if (onSceneReady) onSceneReady();
}

Engine::Routine BaseScene::DelayedCallback() {
    co_await Engine::EndOfFrame{};
    CallReady();
}

void BaseScene::CallReady() {
    if (!_onSceneReady) return;
    // Taken out of the field before the call, so that a callback that leads back here finds none
    // and is not run twice.
    const Action ready = std::move(_onSceneReady);
    _onSceneReady = nullptr;
    ready();
}

void BaseScene::Reflect(TypeBuilder<BaseScene>& t) {
    t.Name("Framework.SceneManagement", "BaseScene")
        .Abstract()
        .Field("Data", &BaseScene::Data)
        .Method("InitializeFinished", &BaseScene::InitializeFinished)
        .Method("AssetsLoadingFinished", &BaseScene::AssetsLoadingFinished)
        .Method("Stop", &BaseScene::Stop);
}

}  // namespace Framework::SceneManagement
