// The screen stack's switching.

#include "framework/ui/UIManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/ui/UIModule.h"
#include "framework/ui/toolkit/elements/DefaultElementTemplates.h"
#include "framework/ui/toolkit/elements/PrefabCacheManager.h"
#include "framework/ui/toolkit/elements/QRWContainer.h"
#include "framework/ui/toolkit/model/QRWContainerModel.h"
#include "framework/ui/toolkit/windows/QRWWindowManager.h"
#include "platform/engine/Runtime.h"

namespace UIManagerTest {

using Framework::QuorWin::QRWContainerModel;
using Framework::QuorWin::QRWElement;
using Framework::QuorWin::QRWWindowManager;
using Framework::UI::UIManager;

// Each test starts with a fresh window manager and two registered windows, "A" and "B", both as
// large as the layout.
class UIManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Framework::UI::RegisterUIModule();
        Engine::Runtime::Reset();
        Framework::QuorWin::DefaultElementTemplates::Register();
        Framework::QuorWin::PrefabCacheManager::Initialize("");
        QRWWindowManager::Instantiate();
        QRWWindowManager::Instance()->SetLayoutSize({1000, 600});
        for (const char* id : {"A", "B"}) {
            auto model = std::make_shared<QRWContainerModel>();
            model->Id = id, model->Width = 1000, model->Height = 600;
            // Registers the window under its model's Id, the name that AddScreen and SwitchScreen
            // are given.
            QRWWindowManager::Instance()->RegisterWindow({model}, "Test.protoqrw");
        }
    }
    void TearDown() override {
        QRWWindowManager::Release();
        Engine::Runtime::Reset();
    }
};

TEST_F(UIManagerTest, SwitchingHidesTheLayersTopScreenAndAddsTheNamedOneAbove) {
    UIManager ui;
    std::vector<QRWElement*> changed;
    Framework::Handler<QRWElement*> onChanged = [&](QRWElement* w) { changed.push_back(w); };
    // The event is static and not tied to `ui`, so the handler, which refers to the local vector,
    // is removed at the end of the test.
    UIManager::OnWindowChanged().Add(onChanged);

    auto a = ui.AddScreen("A", 0);
    auto other = ui.AddScreen("A", 3);
    ASSERT_NE(a, nullptr);
    EXPECT_NE(a, other);  // a second instance, not the open one
    // An unknown name must be noticed before anything is hidden: the open screen stays visible and
    // the stack keeps its two entries.
    EXPECT_EQ(ui.SwitchScreen("Missing", 0), nullptr);
    EXPECT_TRUE(a->Visible());
    EXPECT_EQ(ui.stackWindows().size(), 2u);

    auto b = ui.SwitchScreen("B", 0);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->Id(), std::optional<std::string>("B"));
    EXPECT_FALSE(a->Visible());  // hidden, still on the stack
    EXPECT_TRUE(other->Visible());  // another layer is left alone
    EXPECT_TRUE(b->Visible());
    EXPECT_EQ(ui.GetTopScreen(0), b);
    EXPECT_EQ(ui.GetTopScreen(3), other);
    EXPECT_EQ(ui.GetTopScreen(1), nullptr);
    ASSERT_EQ(ui.stackWindows().size(), 3u);
    // B is the last entry although its layer is 0 and the entry before it is on layer 3, so the
    // stack follows the order of opening, not the layers.
    EXPECT_EQ(ui.stackWindows()[2].Layer, 0);
    // One event per screen added; neither the failed switch nor the hiding of the first screen
    // raised one.
    EXPECT_EQ(changed, (std::vector<QRWElement*>{a.get(), other.get(), b.get()}));
    UIManager::OnWindowChanged().Remove(onChanged);
}

}  // namespace UIManagerTest
