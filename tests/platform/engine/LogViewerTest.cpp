#include "platform/engine/LogViewer.h"

#include <gtest/gtest.h>

#include "EngineFixture.h"

namespace {

using Engine::LogViewer;

class LogViewerTest : public EngineTests::EngineTest {};

TEST_F(LogViewerTest, TheSceneViewerIsTheFirstOnAnActiveObjectSwitchedOnOrOff) {
    EXPECT_EQ(LogViewer::FindInScene(), nullptr);

    auto* hidden = Make<LogViewer>("Hidden");
    hidden->gameObject()->SetActive(false);
    EXPECT_EQ(LogViewer::FindInScene(), nullptr);

    auto* viewer = Make<LogViewer>("Viewer");
    Make<LogViewer>("Later");
    EXPECT_EQ(LogViewer::FindInScene(), viewer);

    // A window switches it off while it covers the screen and finds it again to switch it on.
    LogViewer::FindInScene()->SetEnabled(false);
    EXPECT_FALSE(viewer->isActiveAndEnabled());
    ASSERT_EQ(LogViewer::FindInScene(), viewer);
    LogViewer::FindInScene()->SetEnabled(true);
    EXPECT_TRUE(viewer->isActiveAndEnabled());
}

}  // namespace
