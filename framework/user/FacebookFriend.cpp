/*
 * Hands the picture request to the asset manager and lets the answer or a timer, whichever comes
 * first, reach Report, which empties the held callback so that the other finds nothing to call.
 */
#include "framework/user/FacebookFriend.h"

#include <utility>

#include "core/SystemUpdater.h"
#include "framework/assets/AssetManager.h"
#include "framework/assets/download/AssetManagerExternalUrlExtension.h"
#include "platform/engine/Waits.h"

namespace Framework::User {

namespace {

// Runs `expire` after the time-out unless the friend is gone by then.
Engine::Routine ExpireAfterTimeout(std::weak_ptr<bool> alive, std::function<void()> expire) {
    Engine::WaitForSecondsRealtime wait(FacebookFriend::PictureTimeout);
    co_await wait;
    if (alive.lock()) expire();
}

}  // namespace

void FacebookFriend::Report() {
    if (!_callback) return;
    // The member is emptied before the call, so the callback may itself ask for another download
    // without its new callback being wiped.
    PictureCallback callback = std::move(_callback);
    _callback = nullptr;
    callback(*this);
}

void FacebookFriend::DownloadProfilePicture(PictureCallback callback) {
    _callback = std::move(callback);
    const int download = ++_downloads;
    AssetManagement::AssetManager* manager = AssetManagement::AssetManager::Instance();
    if (FacebookPictureUrl.empty() || !manager) {
        Report();
        return;
    }
    std::weak_ptr<bool> alive = _alive;
    const std::string address = FacebookPictureUrl;
    const bool answered = AssetManagement::AssetManagerExternalUrlExtension::DownloadExternalUrl(
        *manager, address, [this, alive](Engine::Texture2D* texture, const std::string& url) {
            if (!alive.lock() || url != FacebookPictureUrl) return;
            ProfilePicture = Engine::Handle<Engine::Texture2D>(texture);
            Report();
        });
    if (!answered && _callback)
        SystemUpdater::StartCoroutine(ExpireAfterTimeout(alive, [this, download] {
            // If download 1 is followed by download 2, the first timer finds _downloads at 2 and
            // leaves the newer request alone.
            if (download == _downloads) Report();
        }));
}

}  // namespace Framework::User
