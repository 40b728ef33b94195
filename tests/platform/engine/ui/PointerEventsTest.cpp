// Pointer events go to every running handler of the event on the object they are sent to.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/PointerEvents.h"
#include "platform/engine/ui/PointerHandlers.h"
#include "tests/platform/engine/EngineFixture.h"

using namespace Engine;
using namespace Engine::UI;

namespace {

// Records the pointer events that reach a handler and can be told to fail after recording, so that
// a test can see who was called and in which order. Each event goes through Note, which writes the
// label, the event and the pointer's id to the fixture's trace. The recorder takes presses and
// releases but no clicks, and the test relies on that.
class PointerRecorder final : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
public:
    explicit PointerRecorder(std::string label, bool throws = false) : label(std::move(label)), throws(throws) {}
    void OnPointerDown(const PointerEventData& e) override { Note("down", e); }
    void OnPointerUp(const PointerEventData& e) override { Note("up", e); }

    std::string label;
    bool throws;

private:
    void Note(const std::string& what, const PointerEventData& e) {
        // The line is written before the throw, so a failing handler still shows up in the trace.
        EngineTests::Note(label + "." + what + "." + std::to_string(e.pointerId));
        if (throws) throw std::runtime_error("handler failed");
    }
};

class PointerEventsTest : public EngineTests::EngineTest {};

TEST_F(PointerEventsTest, RunningHandlersReceiveTheEventInOrderAndAFailureStopsNoOther) {
    GameObject* o = GameObject::Create("Pad");
    o->AddComponent<PointerRecorder>("a", true);
    o->AddComponent<PointerRecorder>("b")->SetEnabled(false);
    o->AddComponent<PointerRecorder>("c");
    const PointerEventData e{7, {1, 2}, nullptr};
    // The count is 2: the failing "a" is included, the disabled "b" is not.
    EXPECT_EQ(PointerEvents::Down(o, e), 2);
    EXPECT_EQ(PointerEvents::Up(o, e), 2);
    EXPECT_EQ(PointerEvents::Click(o, e), 0) << "nobody takes clicks";
    // The recorder's own text is "a.down.7"; the leading "0." is added by the fixture.
    EXPECT_EQ(EngineTests::Trace(), (std::vector<std::string>{"0.a.down.7", "0.c.down.7", "0.a.up.7", "0.c.up.7"}));
    o->SetActive(false);
    EXPECT_EQ(PointerEvents::Down(o, e), 0);
    EXPECT_EQ(PointerEvents::Down(nullptr, e), 0);
}

}  // namespace
