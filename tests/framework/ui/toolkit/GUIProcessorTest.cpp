/*
 * Checks that loading a layout asset puts its windows into the window manager. The fixture
 * serializes window records into the streaming store, and an asset manager with a GUIProcessor
 * added to the default processors reads them back. The processor is built without arguments and
 * reaches the window manager through shared static state, so SetUp must instantiate that manager
 * before a layout is loaded and TearDown releases it for the next test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/data/proto/ProtobufSerializer.h"
#include "framework/ui/toolkit/GUIProcessor.h"
#include "framework/ui/toolkit/windows/QRWWindowManager.h"
#include "framework/ui/toolkit/ToolkitModule.h"
#include "tests/framework/assets/AssetsFixture.h"

using namespace Framework;
using namespace Framework::QuorWin;
using WindowList = QRWWindowManager::WindowList;
using Framework::AssetManagement::AssetManager;

namespace {

class GUIProcessorTest : public AssetsTests::AssetsTest {
protected:
    void SetUp() override {
        AssetsTest::SetUp();
        RegisterToolkitModule();
        AssetManager::Processors processors = AssetsTests::DefaultProcessors();
        processors.push_back(std::make_shared<GUIProcessor>());
        manager = AssetManager::Instantiate(processors);
        windows = QRWWindowManager::Instantiate();
        // The width given here is what a loaded window must report, 1920 in place of the record's
        // default of 200.
        windows->SetLayoutSize({1920, 1080});
    }
    void TearDown() override {
        QRWWindowManager::Release();
        AssetsTest::TearDown();
    }
    // A layout file of windows with these ids, each with the script text `script`.
    void WriteLayout(const std::string& id, const std::vector<std::string>& windowIds, const std::string& script) {
        auto list = std::make_shared<WindowList>();
        for (const std::string& windowId : windowIds) {
            auto w = std::make_shared<QRWContainerModel>();
            w->Id = windowId;
            w->Script = script;
            list->push_back(w);
        }
        Write(streaming, id, *Data::ProtobufSerializer().Write(Any::Shared(list)));
    }
    QRWWindowManager* windows = nullptr;
};

}  // namespace

TEST_F(GUIProcessorTest, ALayoutFileRegistersItsWindowsAndASecondLoadReplacesThem) {
    WriteLayout("UI/Main.protoqrw", {"main", "shop"}, "first");
    auto* loaded = manager->GetAsset<WindowList>("UI/Main.protoqrw");
    ASSERT_NE(loaded, nullptr);
    ASSERT_EQ(loaded->size(), 2u);
    ASSERT_TRUE(windows->HasModel("shop"));
    // This compares pointers: the manager holds the very record from the asset's list, not a copy.
    EXPECT_EQ(windows->GetModel("main"), (*loaded)[0]);
    EXPECT_EQ(windows->GetModel("main")->Script, "first");
    EXPECT_EQ(windows->GetModel("main")->Width, 1920);

    WriteLayout("UI/Main.protoqrw", {"main"}, "second");
    // The asset is dropped first so that GetAsset reads the rewritten file. Registration goes by
    // window id: "main" is replaced, while "shop", absent from the new file, keeps its first
    // record, so the count is still 2.
    manager->DestroyAsset("UI/Main.protoqrw");
    manager->GetAsset("UI/Main.protoqrw");
    EXPECT_EQ(windows->GetModel("main")->Script, "second");
    EXPECT_EQ(windows->GetModel("shop")->Script, "first");
    EXPECT_EQ(windows->WindowCount(), 2u);

    // The other extension is served by the same processor.
    WriteLayout("UI/Extra.qrw", {"extra"}, "");
    manager->GetAsset("UI/Extra.qrw");
    EXPECT_TRUE(windows->HasModel("extra"));
}

TEST_F(GUIProcessorTest, AFileThatDoesNotDecodeRegistersNothing) {
    // A good window, then an element message whose first field is not a sub-type.
    const std::vector<std::uint8_t> bad = {0x0A, 0x06, 0xA2, 0x06, 0x00, 0x22, 0x01, 'g',
                                           0x0A, 0x03, 0x22, 0x01, 'w'};
    Write(streaming, "UI/Bad.protoqrw", bad);
    EXPECT_FALSE(manager->TryGetAsset("UI/Bad.protoqrw").HasValue());
    EXPECT_EQ(LoggedWith("An error occurred while loading UI/Bad.protoqrw"), 1);
    // The good window "g" comes first in the file, yet the count is 0: one bad element keeps the
    // whole file from registering.
    EXPECT_EQ(windows->WindowCount(), 0u);
}

TEST_F(GUIProcessorTest, WithoutAWindowManagerTheLoadFails) {
    WriteLayout("UI/Main.protoqrw", {"main"}, "");
    // The file is valid and written beforehand, so the missing manager is what makes the load
    // fail. Here the exception leaves GetAsset, whereas TryGetAsset above turns a decoding error
    // into an empty value and a log entry.
    QRWWindowManager::Release();
    EXPECT_THROW(manager->GetAsset("UI/Main.protoqrw"), Base::InvalidOperationException);
}
