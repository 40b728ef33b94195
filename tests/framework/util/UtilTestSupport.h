#pragma once
// Shared pieces of the framework utility tests: a fresh temporary folder, a capture of the
// engine's log handler, and a log front and runtime with a manual clock and the update loop.

#include <gtest/gtest.h>

#include <exception>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "core/Log.h"
#include "core/SystemUpdater.h"
#include "platform/base/Format.h"
#include "platform/base/File.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Debug.h"
#include "platform/engine/ILogHandler.h"
#include "platform/engine/Runtime.h"
#include "tests/core/LogFixture.h"
#include "tests/core/TempFolder.h"

namespace FrameworkUtilTests {

// A fresh temporary folder (removed with its contents) that also writes files and folders.
class TempFolder : public CoreTests::TempFolder {
public:
    // Writes a file under the folder, making its folders.
    std::string Write(const std::string& name, const std::string& text) const {
        const std::string path = In(name);
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        EXPECT_TRUE(Base::File::WriteAllText(path, text));
        return path;
    }
    std::string Folder(const std::string& name) const {
        std::filesystem::create_directories(In(name));
        return In(name);
    }
};

// What reaches the engine's log handler while it is alive.
class EngineLog final : public Engine::ILogHandler {
public:
    EngineLog() { Engine::Debug::SetLogHandler(this); }
    ~EngineLog() override { Engine::Debug::SetLogHandler(nullptr); }
    EngineLog(const EngineLog&) = delete;
    EngineLog& operator=(const EngineLog&) = delete;

    void LogFormat(Engine::LogType level, const Engine::Object*, std::string_view format,
                   std::span<const Base::FormatArg> args) override {
        (level == Engine::LogType::Log ? messages : errors).push_back(Base::Format(format, args));
    }
    void LogException(const std::exception& exception, const Engine::Object*) override {
        exceptions.push_back(exception.what());
    }

    std::vector<std::string> messages;
    std::vector<std::string> errors;
    std::vector<std::string> exceptions;
};

// A fresh log front (with a recording logger) and runtime on a manual clock, with the update
// loop made, for code that logs, counts frames and reads real time.
class FrameTest : public LogTests::LogTest {
protected:
    void SetUp() override {
        LogTest::SetUp();
        logger = InitializeWithRecorder();
        updater = Framework::SystemUpdater::Initialize(nullptr);
    }

    // One frame that lasted `seconds` of real time.
    void Frame(double seconds = 0.1) {
        clock->Advance(seconds);
        Engine::Runtime::RunFrame();
    }
    void Frames(int n, double seconds = 0.1) {
        for (int i = 0; i < n; ++i) Frame(seconds);
    }
    // The logged messages that contain `text`.
    int LoggedWith(const std::string& text) const {
        int n = 0;
        for (const std::string& m : logger->Messages())
            if (m.find(text) != std::string::npos) ++n;
        return n;
    }

    std::shared_ptr<LogTests::RecordingLogger> logger;
    Framework::SystemUpdaterComponent* updater = nullptr;
};

}  // namespace FrameworkUtilTests
