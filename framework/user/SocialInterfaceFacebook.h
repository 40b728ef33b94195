#pragma once
// The social network as an account provider, over the social network's SDK
// (Social::SocialSdk): initialisation and login with the read permissions, the player's
// name and picture address copied into the user record, logout, Graph requests for app
// requests, wall posts and Open Graph stories, the permission check and app events. Log
// lines go to the category "facebook".
//
// A connection attempt always ends in ConfirmServiceConnection: at once when no login
// dialog is started, otherwise after a failed login or after the profile request answered.
// The record's FacebookAutoLogin follows the last login's outcome and is cleared by LogOut;
// it decides whether the login runs right after initialisation.
//
// The SDK may answer on any thread: every answer is taken to the main thread through the
// main-thread queue (Loom) and handled there, in a later frame; answers that arrive after
// the interface is gone are dropped. The account's secret is authorised with the SDK's
// current access token, which the backend can check with the social network. Operations
// that need a connection log a trace and do nothing (their callbacks are not called) when
// the player is not connected. Main thread only.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/HandlerList.h"
#include "framework/user/SocialInterface.h"
#include "platform/social/SocialResults.h"

namespace Framework::User {


class Friend;

class SocialInterfaceFacebook : public SocialInterface {
public:
    using GraphCallback = std::function<void(const Social::GraphResult&)>;
    using AppRequestCallback = std::function<void(const Social::AppRequestResult&)>;
    using FacebookPermissionDelegate = std::function<void(bool granted)>;
    using FormData = std::map<std::string, std::string>;

    // What a wall post shows. actionName, actionLink, reference and properties are not sent.
    struct WallPost {
        std::string toFacebookId, message, link, linkName, linkCaption, linkDescription, picture, mediaSource;
        std::string actionName, actionLink, reference;
        std::map<std::string, std::string> properties;
    };

    static constexpr const char* LogId = "facebook";
    // Asked at login.
    static inline std::vector<std::string> ReadPermissions = {"default", "user_friends"};
    // Asked after a successful login when not empty.
    static inline std::vector<std::string> PublishPermissions;
    // The app's Open Graph namespace of PostStory (a setting).
    static inline std::string OpenGraphNamespace;
    // Raised when a login attempt ends and on logout, with whether the player is logged in.
    static HandlerList<bool>& OnLoginStatusUpdate();

    explicit SocialInterfaceFacebook(std::string name = LogId);
    ~SocialInterfaceFacebook() override;

    // Read permission -> extra profile field asked at login.
    std::map<std::string, std::string> permissionsApiTransform;

    // The access token's user id; "" without a token.
    std::string GetUserId() override;
    // The user record's FacebookName.
    std::string GetUserName() override;
    // The SDK's current access token; "" without one.
    std::string GetUserToken() override;
    bool IsInitialized() override;
    bool IsConnected() override;
    void ConnectToServiceImpl() override;
    // Starts the login; the callback is not used.
    void ConnectImpl(ConnectEnd onConnectEnd) override;
    void DisconnectImpl() override { LogOut(); }
    // The user record's FacebookLinkedIdentity (in memory while there is no record).
    std::string LinkedIdentityProfileId() override;
    void SetLinkedIdentityProfileId(const std::string& profileId) override;

    // Whether a login dialog was started; already logged in raises the status event (true).
    bool LogIn();
    void LogOut();

    void SendAppRequest(const std::string& body, const std::string& title, const std::vector<std::string>& to,
                        const std::vector<std::string>& excludedIds, const std::string& data,
                        AppRequestCallback callback);
    void FetchAllPendingRequest(GraphCallback callback);
    // Request ids go into the path percent-encoded, so an id cannot change the request.
    void EraseRequest(const std::string& requestId, GraphCallback onDelete);
    // One batch request of deletions ("[]" for none).
    void EraseRequests(const std::vector<std::string>& requestIds, GraphCallback onDelete);
    void PostOnWall(bool askUserConfirmation, const WallPost& post, std::function<void(bool)> onPostResult);
    void SendPostToFacebook(bool askUserConfirmation, const WallPost& post, std::function<void(bool)> callback);
    void PostStory(const std::string& storyName, FormData storyParams, GraphCallback callback);
    // Granted when the permissions answer lists it as granted; not listed: a publish login
    // asking for it, granted without an error; no list: not granted.
    void RequestPermission(const std::string& requestedPermission, FacebookPermissionDelegate answer);

    void LogUnlockedAchievementEvent(const std::string& description);
    void LogAchievedLevelEvent(const std::string& level);
    void LogSearchedEvent(const std::string& contentType, const std::string& contentId,
                          const std::string& searchString, bool success);
    void LogViewedEvent(const std::string& contentType, const std::string& contentId,
                        const std::string& searchString, bool success);
    void LogSpentCreditEvent(const std::string& contentType, int quantity);
    void LogAddedToCartEvent(const std::string& productId, double price, const std::string& currency,
                             const std::string& contentId);

    // A Graph request whose answer is handled on the main thread while this interface lives.
    void API(const std::string& query, const std::string& method, GraphCallback callback, FormData form = {});
    // The friends of a friends-list answer: one FacebookFriend per entry of "data" that has
    // an "id" and a "name" (texts), with its picture address at "picture/data/url" when there
    // is one.
    static std::vector<std::shared_ptr<Friend>> FBResultToFriendsList(const nlohmann::json& answer);
    // "paging/cursors/after" as text; none when missing.
    static std::optional<std::string> FBResultToNextCursor(const nlohmann::json& answer);

private:
    void OnLoggedIn(const Social::LoginResult& result);
    void OnRetrieveUserProfileEnd(const Social::GraphResult& result);
    // The handler, run on the main thread while this interface lives.
    template <class R>
    std::function<void(const R&)> OnMainThread(std::function<void(const R&)> handler);
    std::function<void()> OnMainThread(std::function<void()> handler);

    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Framework::User
