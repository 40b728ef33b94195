// Every window of data/ui, opened on the project's screen, shows each of its elements on it.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "framework/ui/screens/UIManager.h"
#include "framework/ui/toolkit/elements/QRWContainer.h"
#include "framework/ui/toolkit/windows/QRWWindowManager.h"
#include "platform/base/File.h"
#include "tests/core/UpdateLoopFixture.h"
#include "tests/game/flow/WindowsUI.h"

namespace WindowsOnScreenTest {

using namespace Framework::QuorWin;
using Framework::UI::UIManager;

// Taken from the constants that also size the screen and the project layout, so the checked bounds
// follow them.
constexpr float ProjectWidth = GameFlowTests::WindowsScreenWidth, ProjectHeight = GameFlowTests::WindowsScreenHeight;

// Starts the window toolkit over the update loop's fixture and stops it in reverse order, so the
// windows close while the runtime still stands.
class WindowsOnScreenTest : public UpdateLoopTests::UpdateLoopTest {
protected:
    void SetUp() override {
        UpdateLoopTest::SetUp();
        // The debug layout isn't registered here, because the test registers the files of data/ui
        // itself.
        windows = GameFlowTests::StartWindowsUI(false);
    }
    void TearDown() override {
        GameFlowTests::StopWindowsUI();
        UpdateLoopTest::TearDown();
    }
    QRWWindowManager* windows = nullptr;
};

// The path of every shown element (its own flag and its ancestors' on) whose layout
// rectangle leaves the screen, with the rectangle; `shown` counts the shown elements.
void CollectOffScreen(QRWElement& element, const std::string& parentPath, std::vector<std::string>& off, int& shown) {
    // A hidden element ends its branch, so its children are neither counted nor measured.
    if (!element.Visible()) return;
    const std::string path = parentPath + "/" + element.Id().value_or("-");
    ++shown;
    const Framework::Geometry::Rect r = element.GetLayoutRect();
    constexpr float slack = 0.01f;
    // The origin is the middle of the screen: x runs from -667 to 667 and y from -375 to 375. The
    // slack forgives rounding, so a left edge at -667.005 passes and one at -667.02 is reported.
    if (r.x() < -ProjectWidth / 2 - slack || r.x() + r.width() > ProjectWidth / 2 + slack ||
        r.y() < -ProjectHeight / 2 - slack || r.y() + r.height() > ProjectHeight / 2 + slack)
        off.push_back(path + " at (" + std::to_string(r.x()) + ", " + std::to_string(r.y()) + ") " +
                      std::to_string(r.width()) + " x " + std::to_string(r.height()));
    if (auto* container = dynamic_cast<QRWContainer*>(&element))
        for (const auto& child : container->Children())
            if (child) CollectOffScreen(*child, path, off, shown);
}

TEST_F(WindowsOnScreenTest, EveryShownElementOfEveryWindowOfDataUiLiesOnTheProjectScreen) {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(CELLBLOCK_SOURCE_DIR) + "/data/ui"))
        if (entry.path().extension() == ".protoqrw") files.push_back(entry.path().string());
    // The directory gives its entries in no fixed order; sorting makes every run register them
    // alike.
    std::sort(files.begin(), files.end());
    // A lower bound, so that a wrong or emptied directory fails instead of passing with nothing
    // checked.
    ASSERT_GE(files.size(), 8u);
    for (const std::string& file : files) {
        const auto bytes = Base::File::ReadAllBytes(file);
        ASSERT_TRUE(bytes.has_value()) << file;
        windows->RegisterWindow(*bytes, file);
    }
    std::vector<std::string> ids = windows->AvailableWindows();
    std::sort(ids.begin(), ids.end());
    ASSERT_GE(ids.size(), 27u);
    for (const std::string& id : ids) {
        SCOPED_TRACE(id);
        const UIManager::WindowPtr window = UIManager::Instance()->SwitchScreen(id, 0);
        ASSERT_NE(window, nullptr);
        // Runs one frame after the opening and before the rectangles are read, so that the layout
        // can settle.
        Engine::Runtime::RunFrame();
        std::vector<std::string> off;
        int shown = 0;
        CollectOffScreen(*window, "", off, shown);
        // A window that shows nothing would have no element off the screen and pass unnoticed.
        EXPECT_GT(shown, 0);
        // The message is built only on failure, when the list has a first entry to name.
        EXPECT_TRUE(off.empty()) << off.size() << " of " << shown << " shown elements leave the screen, such as "
                                 << off.front();
        UIManager::Instance()->CloseScreen(window.get());
    }
}

}  // namespace WindowsOnScreenTest
