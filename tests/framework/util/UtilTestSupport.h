#pragma once
// Shared parts of the framework utility tests: a fresh temporary folder, a capture of the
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
#include "tests/core/UpdateLoopFixture.h"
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

// The update-loop fixture of the core tests (a fresh log front with a recording logger,
// runtime on a manual clock, update loop), with frames of any length.
class FrameTest : public UpdateLoopTests::UpdateLoopTest {
protected:
    // One frame that lasted `seconds` of real time.
    void FrameOf(double seconds) {
        clock->Advance(seconds);
        Engine::Runtime::RunFrame();
    }
};

}  // namespace FrameworkUtilTests
