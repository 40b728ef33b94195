/*
 * Gives each asset test its own folders on disk and a manager that works over them. SetUp makes
 * the folders and points the application at them before the manager exists; a test then writes
 * files by id, starts work and runs frames until the queue is idle. Platform and paths are set
 * through static calls, so the core has to read the platform again after a change.
 */
#pragma once
// A fresh runtime, log front, update loop and asset manager (with the default, bundle,
// image, sound and text processors) for each test, over a temporary persistent folder and
// streaming folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/SystemCoreBase.h"
#include "framework/assets/AssetBundleProcessor.h"
#include "framework/assets/AssetManager.h"
#include "framework/assets/DefaultProcessor.h"
#include "framework/assets/ImageProcessor.h"
#include "framework/assets/SoundProcessor.h"
#include "framework/assets/TextProcessor.h"
#include "platform/base/File.h"
#include "platform/engine/Application.h"
#include "tests/core/TempFolder.h"
#include "tests/core/UpdateLoopFixture.h"

namespace AssetsTests {

using namespace Framework::AssetManagement;

inline AssetManager::Processors DefaultProcessors() {
    return {std::make_shared<DefaultProcessor>(), std::make_shared<AssetBundleProcessor>(),
            std::make_shared<ImageProcessor>(), std::make_shared<SoundProcessor>(), std::make_shared<TextProcessor>()};
}

class AssetsTest : public UpdateLoopTests::UpdateLoopTest {
protected:
    void SetUp() override {
        UpdateLoopTest::SetUp();
        persistent = folder.In("persistent");
        streaming = folder.In("streaming");
        std::filesystem::create_directories(persistent);
        std::filesystem::create_directories(streaming);
        Engine::Application::SetPersistentDataPath(persistent);
        Engine::Application::SetStreamingAssetsPath(streaming);
        Framework::SystemCoreBase::Instance()->ReadPlatform();
        manager = AssetManager::Instantiate(DefaultProcessors());
    }
    void TearDown() override {
        // Read after the base teardown, so that the core follows the platform as the base leaves
        // it and not one set by UsePlatform.
        UpdateLoopTest::TearDown();
        Framework::SystemCoreBase::Instance()->ReadPlatform();
    }
    // Switches the platform (and the core's switches that follow it).
    static void UsePlatform(Engine::RuntimePlatform platform) {
        Engine::Application::SetPlatform(platform);
        Framework::SystemCoreBase::Instance()->ReadPlatform();
    }

    // The id may hold folders: "Data/a.txt" makes root/Data first. A failed write is reported but
    // the path is still returned, as ASSERT_TRUE needs a void function.
    static std::string Write(const std::string& root, const std::string& id, std::span<const std::uint8_t> bytes) {
        const std::string path = root + "/" + id;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        EXPECT_TRUE(Base::File::WriteAllBytes(path, bytes));
        return path;
    }
    static std::string Write(const std::string& root, const std::string& id, const std::string& text) {
        return Write(root, id, std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    }
    // Frames until the queue is idle (at most 50).
    void RunQueue() {
        // Reaching 50 frames is no failure here, so a test has to check its own outcome.
        for (int i = 0; i < 50 && !manager->IsQueueIdle(); ++i) Frame();
    }

    CoreTests::TempFolder folder;
    std::string persistent;
    std::string streaming;
    // Set by Instantiate in SetUp; the fixture does not delete it.
    AssetManager* manager = nullptr;
};

}  // namespace AssetsTests
