/*
 * Each refresh runs from LoadMore through GetFriends to AddResult, which stores the page and its
 * cursor, and on to DownloadFbPictures. _callback marks a refresh as running and _pendingDownload
 * counts the pictures still awaited. CheckDownloadFinished ends the refresh once that count is 0,
 * handing over _addedFriends.
 */
#include "framework/user/FacebookFriendList.h"

#include <algorithm>
#include <utility>

#include "core/Log.h"
#include "core/util/ContainerHelper.h"
#include "framework/user/FacebookFriend.h"
#include "framework/user/SocialInterfaceFacebook.h"
#include "framework/user/SocialUserHooks.h"
#include "framework/user/internal/GraphTree.h"
#include "platform/base/PercentCoding.h"

namespace Framework::User {

namespace {

SocialInterfaceFacebook* FriendsFacebookInterface() { return SocialUserHooks::Facebook ? SocialUserHooks::Facebook() : nullptr; }

}  // namespace

FacebookFriendList::FacebookFriendList(FacebookFriendType type, std::int32_t numberOfFriend)
    : FriendsPerPage(numberOfFriend), _friendListType(type) {}

FacebookFriendList::~FacebookFriendList() { *_alive = false; }

void FacebookFriendList::LoadMore(OnFriendListRefreshed callback) {
    if (_callback) return;
    if (!_canLoadMore) {
        const FriendList none;
        if (callback) callback(*this, &none);
        return;
    }
    _callback = std::move(callback);
    std::weak_ptr<bool> alive = _alive;
    const bool sent = GetFriends(_friendListType, [this, alive](const Social::GraphResult& result) {
        if (!alive.lock()) return;
        // The page is stored before its pictures are requested, because pictures answered at once
        // can already hand _addedFriends to the caller.
        AddResult(result);
        DownloadFbPictures();
        _currentListIndex = static_cast<std::int32_t>(_friends.size()) - 1;
    });
    if (!sent) {
        // Nothing can come: the refresh ends with an empty page.
        _addedFriends = std::make_unique<FriendList>();
        CheckDownloadFinished();
    }
}

bool FacebookFriendList::GetFriends(FacebookFriendType type, std::function<void(const Social::GraphResult&)> callback) {
    SocialInterfaceFacebook* facebook = FriendsFacebookInterface();
    if (!facebook || !facebook->IsConnected()) {
        Log::Error("Attempting to retrieve friends on non-connected user");
        return false;
    }
    // Playing and All both read /me/friends. With 25 friends per page and the cursor "a=", the
    // path ends in "&limit=25&after=a%3D".
    std::string path = type == FacebookFriendType::NotPlaying
                           ? "/me/invitable_friends?fields=id,name,picture.type(square)&limit="
                           : "/me/friends?fields=id,name,picture.type(square)&limit=";
    path += std::to_string(FriendsPerPage);
    // The cursor comes from the answer: encoded, it cannot add to the query.
    if (!_nextPage.empty()) path += "&after=" + Base::PercentCoding::Encode(_nextPage);
    facebook->API(path, "GET", std::move(callback));
    return true;
}

void FacebookFriendList::AddResult(const Social::GraphResult& result) {
    if (result.cancelled || !result.error.empty()) {
        Log::ErrorCategory(SocialInterfaceFacebook::LogId,
                           "FacebookFriendList.AddResult CANCELLED:\nError: {0}\nRawResult: {1}", result.error,
                           result.rawResult);
        // The cursor and _canLoadMore stay as they were, so the next LoadMore asks for the same
        // page again.
        return;
    }
    _addedFriends = std::make_unique<FriendList>(SocialInterfaceFacebook::FBResultToFriendsList(result.resultDictionary));
    _friends.insert(_friends.end(), _addedFriends->begin(), _addedFriends->end());
    // An answer without a cursor is the last page: the empty text turns _canLoadMore off.
    _nextPage = SocialInterfaceFacebook::FBResultToNextCursor(result.resultDictionary).value_or("");
    _canLoadMore = !_nextPage.empty();
    if (const std::shared_ptr<ConfigTree> tree = Internal::GraphTree(result.resultDictionary)) {
        std::int32_t total = 0;
        if (ContainerHelper::TryGetFriendlyPathValue(*tree, "summary/total_count", total)) TotalFriendCount = total;
    }
}

void FacebookFriendList::DownloadFbPictures() {
    if (_friends.empty()) {
        CheckDownloadFinished();
        return;
    }
    // Copied first: a picture answered at once may complete the refresh, and its callback
    // may ask for the next page.
    const FriendList page(_friends.begin() + std::max<std::int32_t>(0, _currentListIndex), _friends.end());
    std::weak_ptr<bool> alive = _alive;
    for (const std::shared_ptr<Friend>& entry : page) {
        auto* facebookFriend = dynamic_cast<FacebookFriend*>(entry.get());
        if (!facebookFriend) continue;
        // Counted before the request, since a friend without an address answers inside the call
        // and the count would otherwise drop to -1.
        ++_pendingDownload;
        facebookFriend->DownloadProfilePicture([this, alive](FacebookFriend&) {
            if (alive.lock()) OnPictureDownloaded();
        });
    }
}

void FacebookFriendList::OnPictureDownloaded() {
    --_pendingDownload;
    CheckDownloadFinished();
}

void FacebookFriendList::CheckDownloadFinished() {
    if (_pendingDownload != 0 || !_callback) return;
    // Callback and page are moved out first, which makes the list idle again, so the callback may
    // call LoadMore. The added friends live in a local here, so the pointer passed is valid only
    // during the call.
    OnFriendListRefreshed callback = std::move(_callback);
    _callback = nullptr;
    std::unique_ptr<FriendList> added = std::move(_addedFriends);
    callback(*this, added.get());
}

}  // namespace Framework::User
