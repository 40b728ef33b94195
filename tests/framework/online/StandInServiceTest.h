#pragma once
// A test of backend services against the stand-in backend with its identity routes: the
// stand-in runs on 127.0.0.1 (started by SetUp, stopped first at the end), the client trusts
// its certificate and sends game-API and cloud-function requests to it over https; the
// online object carries an OnlineCore. Frames run on the fixture's manual clock. The stand-in
// knows the test player "p1" by the token "token1", so a test whose core logs in as it
// (core->Login("p1", "token1")) passes the stand-in's identity check. The stand-in's tokens
// live on the system's clock until a test sets backendNowMs.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <thread>
#include <utility>

#include "framework/online/OnlineCore.h"
#include "platform/backend/BackendServer.h"
#include "platform/backend/FunctionFileRoutes.h"
#include "platform/backend/IdentityRoutes.h"
#include "platform/base/Clock.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/WebRequest.h"
#include "tests/core/UpdateLoopFixture.h"

namespace OnlineTests {

class StandInServiceTest : public UpdateLoopTests::UpdateLoopTest {
protected:
    void SetUp() override {
        UpdateLoopTest::SetUp();
        ASSERT_TRUE(backend.Start()) << backend.lastError();
        backend.IssueToken("p1", "token1");
        AddFirstRoutes();
        Backend::AddIdentityRoutes(backend);
        Engine::WebRequest::SetCertificateAuthorityFile(backend.certificateFile());
        using Framework::Online::OnlineSettings;
        OnlineSettings::Protocol = "https";
        OnlineSettings::MetaApiHost = "127.0.0.1:" + std::to_string(backend.httpsPort());
        OnlineSettings::FunctionsHost = OnlineSettings::MetaApiHost;
        Framework::Online::OnlineCore::SetUseFunctionHostProxy(false);
        online = Engine::GameObject::Create("Online");
        core = online->AddComponent<Framework::Online::OnlineCore>();
    }
    void TearDown() override {
        using Framework::Online::OnlineSettings;
        OnlineSettings::OnlineEnabled = true;
        OnlineSettings::MetaApiHost.clear();
        OnlineSettings::FunctionsHost = savedFunctionsHost;
        Framework::Online::OnlineCore::SetUseFunctionHostProxy(false);
        Engine::WebRequest::SetCertificateAuthorityFile("");
        UpdateLoopTest::TearDown();
    }
    // Route sets that must come before the identity routes, whose cloud functions by name
    // answer every single-segment path.
    virtual void AddFirstRoutes() {}
    // The repository's data folder, and its cloud functions answered from files, as
    // cellblock-backend serves them (for AddFirstRoutes).
    static std::filesystem::path DataFolder() { return std::filesystem::path(CELLBLOCK_SOURCE_DIR) / "data"; }
    void AddDataFolderFunctions() {
        std::string error;
        ASSERT_TRUE(Backend::AddFunctionFileRoutes(backend, Backend::DataFolderFunctions(DataFolder()), error)) << error;
    }
    // Runs frames (with a short real pause each, for the network) until `done` or the limit.
    template <class Done>
    void RunUntil(const Done& done, int frames = 5000) {
        for (int i = 0; i < frames && !done(); ++i) {
            std::this_thread::sleep_for(std::chrono::microseconds(500));
            Frame();
        }
        EXPECT_TRUE(done());
    }
    // Starts the routine on the behaviour and runs frames until it ends.
    void Run(Engine::Routine routine, Engine::Behaviour* host = nullptr) {
        const Engine::RoutineHandle handle = (host != nullptr ? host : probe)->StartCoroutine(std::move(routine));
        RunUntil([&] { return !handle.IsRunning(); });
    }

    // The stand-in's options: its tokens' clock reads backendNowMs.
    Backend::ServerOptions StandInOptions() {
        Backend::ServerOptions options;
        options.tokens.clock = [this] {
            const std::int64_t set = backendNowMs.load();
            return set != 0 ? set : Base::Clock::UtcNowMs();
        };
        return options;
    }

    std::string savedFunctionsHost = Framework::Online::OnlineSettings::FunctionsHost;
    Engine::GameObject* online = nullptr;
    Framework::Online::OnlineCore* core = nullptr;
    // The time of the stand-in's tokens, in ms since 1970; the system's while 0.
    std::atomic<std::int64_t> backendNowMs{0};
    Backend::BackendServer backend{StandInOptions()};  // last: stopped first
};

}  // namespace OnlineTests
