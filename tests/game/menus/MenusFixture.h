#pragma once
// The front end over a real profile: the HUD's profile fixture (a game manager and the HUD
// manager in a test scene), the menu scripts registered, and a window manager with the
// toolkit's templates on a 1334 x 750 screen. Windows are registered from records, or from
// the layout files the game ships. Time moves only by frames of the manual clock (0.25 s
// each), which run the delayed calls and the tweens that are due.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/script/program/ProgramModule.h"
#include "framework/ui/UIModule.h"
#include "framework/ui/input/Finger.h"
#include "framework/ui/screens/UIManager.h"
#include "framework/ui/toolkit/elements/DefaultElementTemplates.h"
#include "framework/ui/toolkit/elements/PrefabCacheManager.h"
#include "framework/ui/toolkit/elements/QRWContainer.h"
#include "framework/ui/toolkit/model/QRWContainerModel.h"
#include "framework/ui/toolkit/model/QRWLabelModel.h"
#include "framework/ui/toolkit/windows/QRWWindowManager.h"
#include "framework/ui/utils/UIUtils.h"
#include "game/flow/GameWindowFiles.h"
#include "game/menus/MenusModule.h"
#include "platform/engine/Screen.h"
#include "platform/widgets/UIRoot.h"
#include "tests/game/flow/hud/ProfileHUDFixture.h"

namespace MenusTests {

using namespace Framework::QuorWin;

inline std::shared_ptr<QRWContainerModel> MenuBox(std::string id, std::vector<std::shared_ptr<QRWElementModel>> children = {},
                                                  std::optional<std::string> script = std::nullopt) {
    auto m = std::make_shared<QRWContainerModel>();
    m->Id = std::move(id);
    m->Children = std::move(children);
    m->Script = std::move(script);
    return m;
}

inline std::shared_ptr<QRWLabelModel> MenuLabel(std::string id, std::string text = "") {
    auto m = std::make_shared<QRWLabelModel>();
    m->Id = std::move(id);
    m->Text = std::move(text);
    return m;
}

class MenusTest : public HUDTests::ProfileHUDTest {
protected:
    void SetUp() override {
        ProfileHUDTest::SetUp();
        QuorScript::RegisterProgramModule();
        Framework::UI::RegisterUIModule();
        Game::RegisterMenusModule();
        Engine::Screen::SetSize(1334, 750);
        DefaultElementTemplates::Register();
        PrefabCacheManager::Initialize("");
        Engine::GameObject::Create("hub")->AddComponent<Framework::UI::Finger>();
        windows = QRWWindowManager::Instantiate();
        Engine::GameObject* root = Engine::GameObject::Create("UI Root");
        root->AddComponent<Widgets::UIRoot>();
        windows->SetWindowRoot(root);
        windows->SetProjectLayoutSize({1334, 750});
    }
    void TearDown() override {
        Framework::UI::UIManager::Instance()->CloseAll();
        QRWWindowManager::Release();
        Engine::Screen::SetSize(1920, 1080);
        ProfileHUDTest::TearDown();
    }
    void Register(std::vector<std::shared_ptr<QRWContainerModel>> models) {
        windows->RegisterWindow(models, "UI/MenusTest.protoqrw");
    }
    // Registers the window files the game ships, as GameWindowFiles writes them.
    void RegisterShippedWindows() {
        for (const Game::GameWindowFiles::File& file : Game::GameWindowFiles::Files()) {
            const auto bytes = Game::GameWindowFiles::Layout(file);
            ASSERT_TRUE(bytes.has_value()) << file.path;
            windows->RegisterWindow(*bytes, file.path);
        }
    }
    // Runs frames until `done` holds, at most `seconds` of them; answers whether it held.
    bool PumpUntil(const std::function<bool()>& done, float seconds) {
        for (float run = 0; !done(); run += FrameSeconds) {
            if (run >= seconds) return false;
            Frame();
        }
        return true;
    }

    static constexpr float FrameSeconds = 0.25f;
    static std::string TextOf(const std::shared_ptr<QRWContainer>& window, const std::string& id) {
        std::shared_ptr<QRWElement> element = window ? window->FindChild(id, true) : nullptr;
        return element ? Framework::UI::UIUtils::GetText(element.get()) : std::string("<none>");
    }

    QRWWindowManager* windows = nullptr;
};

}  // namespace MenusTests
