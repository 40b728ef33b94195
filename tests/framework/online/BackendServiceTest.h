#pragma once
// A fixture for services against the stand-in backend: the stand-in started on 127.0.0.1
// (its certificate trusted), the game API pointed at its https listener and an online
// object with an OnlineCore; the test adds its routes and service components. The stand-in
// knows the test player "p1" by the token "token1", so a test whose core logs in as it
// (core->Login("p1", "token1")) passes the stand-in's identity check.

#include <gtest/gtest.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "framework/online/OnlineCore.h"
#include "framework/online/OnlineSettings.h"
#include "platform/backend/BackendServer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/WebRequest.h"
#include "tests/core/UpdateLoopFixture.h"

namespace OnlineTests {

class BackendServiceTest : public UpdateLoopTests::UpdateLoopTest {
protected:
    void SetUp() override {
        UpdateLoopTest::SetUp();
        ASSERT_TRUE(backend.Start()) << backend.lastError();
        backend.IssueToken("p1", "token1");
        Engine::WebRequest::SetCertificateAuthorityFile(backend.certificateFile());
        Framework::Online::OnlineSettings::MetaApiHost = "127.0.0.1:" + std::to_string(backend.httpsPort());
        online = Engine::GameObject::Create("Online");
        core = online->AddComponent<Framework::Online::OnlineCore>();
    }
    void TearDown() override {
        Framework::Online::OnlineSettings::MetaApiHost.clear();
        Engine::WebRequest::SetCertificateAuthorityFile("");
        UpdateLoopTest::TearDown();
    }
    // Starts the routine and runs frames until it ends.
    void Run(Engine::Routine routine) {
        const Engine::RoutineHandle handle = Loom::Current()->StartCoroutine(std::move(routine));
        RunFramesWhile([&] { return handle.IsRunning(); });
        ASSERT_FALSE(handle.IsRunning());
    }
    // Runs frames (the network in real time) while the condition holds, for a while at most.
    template <class Condition>
    void RunFramesWhile(const Condition& condition) {
        for (int i = 0; i < 20000 && condition(); ++i) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            Frame();
        }
    }
    // The MessagePack body of the last request, as JSON.
    nlohmann::json LastMessagePackBody() const { return nlohmann::json::from_msgpack(backend.Requests().back().body); }

    Engine::GameObject* online = nullptr;
    Framework::Online::OnlineCore* core = nullptr;
    Backend::BackendServer backend;  // last: stopped first
};

}  // namespace OnlineTests
