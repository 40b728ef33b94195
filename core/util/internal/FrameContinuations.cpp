#include "core/util/internal/FrameContinuations.h"

#include <exception>
#include <iterator>
#include <utility>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"

namespace TrackedEvents::Internal {

namespace {

class ContinuationHost final : public Engine::Behaviour {
public:
    void Queue(std::function<bool()> step) { _steps.push_back(std::move(step)); }

protected:
    void Update() override {
        std::vector<std::function<bool()>> running = std::exchange(_steps, {});
        std::vector<std::function<bool()>> kept;
        for (auto& step : running) {
            bool done = true;
            try {
                done = step();
            } catch (...) {
                Engine::Debug::LogException(std::current_exception(), this);
            }
            if (!done) kept.push_back(std::move(step));
        }
        // Steps queued while these ran come after the ones that go on waiting.
        kept.insert(kept.end(), std::make_move_iterator(_steps.begin()), std::make_move_iterator(_steps.end()));
        _steps = std::move(kept);
    }

private:
    std::vector<std::function<bool()>> _steps;
};

ContinuationHost* Host() {
    static Engine::Handle<ContinuationHost> host;
    ContinuationHost* present = host.Get();
    if (present != nullptr && !present->IsDestroyScheduled()) return present;
    Engine::GameObject* object = Engine::GameObject::Create("TrackedEvents continuations");
    Engine::Object::DontDestroyOnLoad(object);
    present = object->AddComponent<ContinuationHost>();
    host = Engine::Handle<ContinuationHost>(present);
    return present;
}

}  // namespace

void RunEachFrameUntilDone(std::function<bool()> step) { Host()->Queue(std::move(step)); }

}  // namespace TrackedEvents::Internal
