#pragma once
// The touch hub's three one-finger events (began, moved, ended) of one listener, added to
// the hub and removed from it together. Without a hub Listen adds nothing; Stop removes the
// handlers from the hub that still exists, and the destructor stops, so a listener that is
// gone leaves nothing in the hub's lists. Main thread only.

#include "core/HandlerList.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Vector3.h"

namespace Framework::UI {

class HubTouchListener {
public:
    using Vector3 = Engine::Vector3;
    // (clickedSceneObject, touchPosition, hitPos)
    using Click = Handler<Engine::GameObject*, Vector3, Vector3>;
    // (translation, touchPosition, startPos, hit)
    using Slide = Handler<Vector3, Vector3, Vector3, const Engine::RaycastHit&>;

    HubTouchListener(Click began, Slide moved, Click ended)
        : _began(std::move(began)), _moved(std::move(moved)), _ended(std::move(ended)) {}
    HubTouchListener(const HubTouchListener&) = delete;
    HubTouchListener& operator=(const HubTouchListener&) = delete;
    ~HubTouchListener() { Stop(); }

    // Adds the handlers to the hub once.
    void Listen();
    void Stop();
    bool Listening() const { return _listening; }

private:
    Click _began;
    Slide _moved;
    Click _ended;
    bool _listening = false;
};

}  // namespace Framework::UI
