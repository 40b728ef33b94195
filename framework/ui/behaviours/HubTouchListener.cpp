/*
 * Keeps three touch handlers on the hub as one set, with a flag telling whether they are there, so
 * repeated Listen or Stop calls change nothing.
 */
#include "framework/ui/behaviours/HubTouchListener.h"

#include "framework/ui/input/Finger.h"

namespace Framework::UI {

void HubTouchListener::Listen() {
    Finger* hub = Finger::Instance();
    if (!hub || _listening) return;
    hub->OnTouchBegan.Add(_began);
    hub->OnTouchMoved.Add(_moved);
    hub->OnTouchEnded.Add(_ended);
    // Reached only with a hub, so a call made before one exists can be repeated.
    _listening = true;
}

void HubTouchListener::Stop() {
    if (!_listening) return;
    if (Finger* hub = Finger::Instance()) {
        hub->OnTouchBegan.Remove(_began);
        hub->OnTouchMoved.Remove(_moved);
        hub->OnTouchEnded.Remove(_ended);
    }
    _listening = false;
}

}  // namespace Framework::UI
