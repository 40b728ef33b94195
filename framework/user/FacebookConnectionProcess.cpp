/*
 * Polls for the interface in a coroutine, then either reports its state directly or subscribes to
 * the login status and starts a login. The interface is looked up again at each check, so one that
 * appears during the wait is picked up.
 */
#include "framework/user/FacebookConnectionProcess.h"

#include <memory>
#include <optional>
#include <utility>

#include "core/HandlerList.h"
#include "core/SystemUpdater.h"
#include "framework/user/SocialInterfaceFacebook.h"
#include "framework/user/SocialUserHooks.h"
#include "platform/engine/Waits.h"

namespace Framework::User {

namespace {

SocialInterfaceFacebook* FacebookInterface() { return SocialUserHooks::Facebook ? SocialUserHooks::Facebook() : nullptr; }

bool Waiting(float timeout, float elapsed) {
    SocialInterfaceFacebook* facebook = FacebookInterface();
    // A time-out of 0.5 gives three pauses: elapsed runs 0, 0.2, 0.4 and stops the wait at 0.6.
    return (!facebook || !facebook->IsInitialized()) && (timeout <= 0 || elapsed < timeout);
}

}  // namespace

void FacebookConnectionProcess::Start(std::function<void(bool)> callback, float limit) {
    if (!callback) return;
    onConnection = callback;
    timeout = limit;
    // The routine gets its own callback and limit and is static, so it does not touch this object
    // after the start.
    SystemUpdater::StartCoroutine(WaitLogin(std::move(callback), limit));
}

Engine::Routine FacebookConnectionProcess::WaitLogin(std::function<void(bool)> onConnection, float timeout) {
    constexpr float step = 0.2f;
    float elapsed = 0;
    Engine::WaitForSeconds pause(step);
    while (Waiting(timeout, elapsed)) {
        co_await pause;
        elapsed += step;
    }
    SocialInterfaceFacebook* facebook = FacebookInterface();
    if (!facebook || !facebook->IsInitialized()) {
        onConnection(facebook && facebook->IsConnected());
        co_return;
    }
    if (facebook->IsConnected()) {
        onConnection(true);
        co_return;
    }
    // The handler removes itself at the first status; the slot breaks the handler's hold on
    // itself once it has run.
    auto slot = std::make_shared<std::optional<Handler<bool>>>();
    *slot = Handler<bool>([slot, onConnection](bool connected) {
        if (!slot->has_value()) return;
        SocialInterfaceFacebook::OnLoginStatusUpdate().Remove(**slot);
        slot->reset();
        onConnection(connected);
    });
    // Subscribed before the login starts, so a status raised during LogIn itself is not missed.
    SocialInterfaceFacebook::OnLoginStatusUpdate().Add(**slot);
    facebook->LogIn();
}

}  // namespace Framework::User
