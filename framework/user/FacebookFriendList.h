#pragma once
// The player's friends on the social network, read page by page through Graph requests
// (the Facebook interface the user holds, SocialUserHooks::Facebook) and downloaded with
// their pictures; each refresh tells the caller which friends its page added.
//
//   FacebookFriendList list(FacebookFriendType::Playing, 25);
//   list.LoadMore([](FacebookFriendList& l, const FacebookFriendList::FriendList* added) { ... });
//
// A list is idle or refreshing (from LoadMore until its callback ran); LoadMore while
// refreshing is ignored, and after the last page it answers at once with an empty page.
// A refresh always completes: with an empty page when the player is not connected, with
// no list of added friends (nullptr) after a failed page, and once every picture of the
// page has answered (a friend without a picture address at once, a picture that never
// answers after FacebookFriend::PictureTimeout). A later page also asks again for the last
// picture of the page before it. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/user/Friend.h"
#include "platform/social/SocialResults.h"

namespace Framework::User {

enum class FacebookFriendType : std::int32_t { Playing = 0, NotPlaying = 1, All = 2 };

class FacebookFriendList {
public:
    using FriendList = std::vector<std::shared_ptr<Friend>>;
    using OnFriendListRefreshed = std::function<void(FacebookFriendList& list, const FriendList* recentlyAdded)>;

    // Total reported by the last answer that carried one, shared by all lists.
    static inline std::int32_t TotalFriendCount = 0;

    FacebookFriendList(FacebookFriendType type, std::int32_t numberOfFriend);
    ~FacebookFriendList();
    FacebookFriendList(const FacebookFriendList&) = delete;
    FacebookFriendList& operator=(const FacebookFriendList&) = delete;

    void LoadMore(OnFriendListRefreshed callback);

    const std::string& NextPage() const { return _nextPage; }
    const FriendList& Friends() const { return _friends; }
    std::int32_t FriendsPerPage = 0;

private:
    // Sends the page request; false when the player is not connected.
    bool GetFriends(FacebookFriendType type, std::function<void(const Social::GraphResult&)> callback);
    void AddResult(const Social::GraphResult& result);
    void DownloadFbPictures();
    void OnPictureDownloaded();
    void CheckDownloadFinished();

    std::string _nextPage;
    FriendList _friends;
    bool _canLoadMore = true;
    // The friends of the page being refreshed; none after a failed page.
    std::unique_ptr<FriendList> _addedFriends;
    std::int32_t _currentListIndex = 0;
    std::int32_t _pendingDownload = 0;
    FacebookFriendType _friendListType;
    OnFriendListRefreshed _callback;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Framework::User
