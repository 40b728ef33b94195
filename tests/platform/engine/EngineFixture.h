#pragma once
// A fresh runtime on a manual clock for each test, and a shared trace of what happened.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Clock.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Time.h"

namespace EngineTests {

// What happened, as "<frame>.<what>" entries in order.
inline std::vector<std::string>& Trace() {
    static std::vector<std::string> trace;
    return trace;
}
inline void Note(const std::string& what) { Trace().push_back(std::to_string(Engine::Time::frameCount()) + "." + what); }

// A behaviour whose hooks note themselves under its name and may run extra code.
class Probe : public Engine::Behaviour {
public:
    explicit Probe(std::string label = "probe") : label(std::move(label)) {}
    std::string label;
    bool noteUpdates = true;
    // Also notes LateUpdate.
    bool noteLate = false;
    std::function<void(Probe&)> onUpdate;
    std::function<void(Probe&)> onDestroy;

    void Awake() override { awoken = gameObject() != nullptr; }
    void Update() override {
        if (noteUpdates) Note(label + ".update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override {
        if (noteLate) Note(label + ".late");
    }
    void OnGUI() override {
        if (noteUpdates) Note(label + ".gui");
    }
    void OnApplicationPause(bool paused) override { Note(label + (paused ? ".pause" : ".resume")); }
    void OnApplicationFocus(bool focus) override { Note(label + (focus ? ".focus" : ".blur")); }
    void OnApplicationQuit() override { Note(label + ".quit"); }
    void OnDisable() override { Note(label + ".disable"); }
    void OnDestroy() override {
        Note(label + ".destroy");
        if (onDestroy) onDestroy(*this);
    }
    bool awoken = false;
};

// Notes its Start and its Updates and answers no other call of the frame; may run extra code
// in its first Update.
class Starter : public Engine::Behaviour {
public:
    explicit Starter(std::string label) : label(std::move(label)) {}
    std::string label;
    std::function<void()> onFirstUpdate;

protected:
    void Start() override { Note(label + ".start"); }
    void Update() override {
        Note(label + ".update");
        if (onFirstUpdate) std::exchange(onFirstUpdate, nullptr)();
    }
};

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Runtime::Reset();
        Trace().clear();
        clock = std::make_shared<Engine::ManualClock>();
        Engine::Runtime::SetClock(clock);
    }
    void TearDown() override {
        Engine::Runtime::Reset();
        Trace().clear();
    }
    // One frame that lasted `seconds` of real (unscaled) time.
    void Step(double seconds = 0.25) {
        clock->Advance(seconds);
        Engine::Runtime::RunFrame();
    }
    void Steps(int frames, double seconds = 0.25) {
        for (int i = 0; i < frames; ++i) Step(seconds);
    }
    // A new object carrying one T; a Probe made without arguments is labelled by the name.
    template <class T = Probe, class... Args>
    T* Make(const std::string& name, Args&&... args) {
        T* component = Engine::GameObject::Create(name)->AddComponent<T>(std::forward<Args>(args)...);
        if constexpr (std::is_same_v<T, Probe> && sizeof...(Args) == 0) component->label = name;
        return component;
    }

    std::shared_ptr<Engine::ManualClock> clock;
};

}  // namespace EngineTests
