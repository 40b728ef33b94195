#pragma once
// Waits until the user's social network interface (SocialUserHooks::Facebook) is
// initialised, then makes sure the player is logged in, and reports the outcome once: at
// once when the interface is missing or still not initialised after the time-out, or
// already logged in; otherwise after the first login status that follows its login. The
// wait checks every 0.2 s of game time on the update-loop component; a time-out of 0 or
// less waits without limit. The process may be dropped while it waits. Main thread only.

#include <functional>

#include "platform/engine/Routine.h"

namespace Framework::User {

class FacebookConnectionProcess {
public:
    // Nothing without a callback.
    void Start(std::function<void(bool)> onConnection, float timeout);

    std::function<void(bool)> onConnection;
    float timeout = 0;

private:
    static Engine::Routine WaitLogin(std::function<void(bool)> onConnection, float timeout);
};

}  // namespace Framework::User
