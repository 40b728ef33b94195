#pragma once
// A fresh runtime, log front and update loop for each test, with a manual clock (0.25 s per
// frame), helpers that say when something happened (frame number, and whether it was at the
// end of the frame), and small systems and behaviours to drive frames.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "LogFixture.h"
#include "core/ISystem.h"
#include "core/Loom.h"
#include "core/SystemUpdater.h"
#include "core/SystemUpdaterComponent.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Time.h"

namespace UpdateLoopTests {

// Where a frame stands, as seen by the probe: set to the update phase by the probe's Update
// and to the end phase by its GUI pass, which comes after the frame's updates and routine
// steps and before its end-of-frame routines.
struct FramePhase {
    static inline bool atEnd = false;
};

// Runs a hook on a copy of it: a hook that clears or replaces itself while it runs stays
// alive until it returns.
inline void RunHook(const std::function<void()>& hook) {
    if (!hook) return;
    const std::function<void()> running = hook;
    running();
}

// Records its frame phases and runs hooks in its own Update.
class Probe : public Engine::Behaviour {
public:
    std::function<void()> onUpdate;

protected:
    void Update() override {
        FramePhase::atEnd = false;
        RunHook(onUpdate);
    }
    void OnGUI() override { FramePhase::atEnd = true; }
};

// "F3" during frame 3's updates and routine steps, "F3 end" at its end, "F3 end" also between
// frame 3 and frame 4.
inline std::string Now() {
    return "F" + std::to_string(Engine::Time::frameCount()) + (FramePhase::atEnd ? " end" : "");
}

// A system that counts its calls and may run a hook in its Update.
class RecordingSystem : public Framework::ISystem {
public:
    explicit RecordingSystem(std::vector<std::string>* journal = nullptr, std::string name = {})
        : _journal(journal), _name(std::move(name)) {}
    void Update() override {
        ++updates;
        Note("update");
        RunHook(onUpdate);
    }
    void OnQuit() override {
        ++quits;
        Note("quit");
    }
    void OnPause(bool status) override {
        pauses.push_back(status);
        Note(status ? "pause" : "resume");
    }

    int updates = 0;
    int quits = 0;
    std::vector<bool> pauses;
    std::function<void()> onUpdate;

private:
    void Note(const std::string& what) {
        if (_journal != nullptr) _journal->push_back(_name + " " + what);
    }
    std::vector<std::string>* _journal;
    std::string _name;
};

class UpdateLoopTest : public LogTests::LogTest {
protected:
    void SetUp() override {
        LogTest::SetUp();
        Loom::Reset();
        FramePhase::atEnd = true;  // between frames counts as the end of the last one
        logger = InitializeWithRecorder();
        // First, so that its Update (which marks the update phase) runs before the others.
        probe = Engine::GameObject::Create("Probe")->AddComponent<Probe>();
        updater = Framework::SystemUpdater::Initialize(nullptr);
    }
    void TearDown() override {
        Loom::Reset();
        LogTest::TearDown();
    }

    // Runs one frame of 0.25 s.
    void Frame() { Step(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Step();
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
    Probe* probe = nullptr;
};

}  // namespace UpdateLoopTests
