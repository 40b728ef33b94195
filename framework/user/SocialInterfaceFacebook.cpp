#include "framework/user/SocialInterfaceFacebook.h"

#include <utility>

#include "core/Log.h"
#include "core/Loom.h"
#include "core/util/ContainerHelper.h"
#include "core/util/StringHelper.h"
#include "framework/app/TrackingManager.h"
#include "framework/user/FacebookFriend.h"
#include "framework/user/QRUserData.h"
#include "framework/user/internal/GraphTree.h"
#include "framework/user/internal/RecordLinkedIdentity.h"
#include "framework/util/JsonUtils.h"
#include "platform/base/PercentCoding.h"
#include "platform/social/SocialSdk.h"

namespace Framework::User {

namespace {

Social::SocialSdk& Sdk() { return Social::SocialSdk::Instance(); }

// The content event's parameters: type, search text, success as 1 or 0, the id when given.
nlohmann::json ContentParameters(const std::string& contentType, const std::string& contentId,
                                 const std::string& searchString, bool success) {
    nlohmann::json parameters = {{"fb_content_type", contentType}, {"fb_search_string", searchString},
                                 {"fb_success", success ? 1 : 0}};
    if (!contentId.empty()) parameters["fb_content_id"] = contentId;
    return parameters;
}

}  // namespace

HandlerList<bool>& SocialInterfaceFacebook::OnLoginStatusUpdate() {
    static HandlerList<bool> handlers;
    return handlers;
}

SocialInterfaceFacebook::SocialInterfaceFacebook(std::string name) : SocialInterface(std::move(name)) {}

SocialInterfaceFacebook::~SocialInterfaceFacebook() { *_alive = false; }

template <class R>
std::function<void(const R&)> SocialInterfaceFacebook::OnMainThread(std::function<void(const R&)> handler) {
    Loom::Initialize();  // the queue's component, made here on the main thread
    std::weak_ptr<bool> alive = _alive;
    return [alive, handler = std::move(handler)](const R& result) {
        Loom::QueueOnMainThread([alive, handler, result] {
            if (alive.lock() && handler) handler(result);
        }, 0, LogId);
    };
}

std::function<void()> SocialInterfaceFacebook::OnMainThread(std::function<void()> handler) {
    Loom::Initialize();
    std::weak_ptr<bool> alive = _alive;
    return [alive, handler = std::move(handler)] {
        Loom::QueueOnMainThread([alive, handler] {
            if (alive.lock() && handler) handler();
        }, 0, LogId);
    };
}

void SocialInterfaceFacebook::API(const std::string& query, const std::string& method, GraphCallback callback,
                                  FormData form) {
    Sdk().API(query, method, OnMainThread<Social::GraphResult>(std::move(callback)), std::move(form));
}

std::string SocialInterfaceFacebook::GetUserId() {
    const std::optional<Social::AccessToken> token = Sdk().CurrentAccessToken();
    return token ? token->userId : "";
}

std::string SocialInterfaceFacebook::GetUserName() {
    const auto record = QRUserData::Instance();
    return record ? record->FacebookName() : "";
}

std::string SocialInterfaceFacebook::GetUserToken() {
    const std::optional<Social::AccessToken> token = Sdk().CurrentAccessToken();
    return token ? token->tokenString : "";
}

bool SocialInterfaceFacebook::IsInitialized() { return Sdk().IsInitialized(); }

bool SocialInterfaceFacebook::IsConnected() { return Sdk().IsLoggedIn(); }

std::string SocialInterfaceFacebook::LinkedIdentityProfileId() {
    return Internal::RecordLinkedProfileId(*this, "FacebookLinkedIdentity");
}

void SocialInterfaceFacebook::SetLinkedIdentityProfileId(const std::string& profileId) {
    Internal::SetRecordLinkedProfileId(*this, "FacebookLinkedIdentity", profileId);
}

void SocialInterfaceFacebook::ConnectToServiceImpl() {
    Log::TraceCategory(LogId, "Facebook init");
    if (!Sdk().IsInitialized()) {
        Sdk().Init(OnMainThread([this] {
            Sdk().ActivateApp();
            Log::TraceCategory(LogId, "Facebook init END");
            const auto record = QRUserData::Instance();
            if (!(record && record->FacebookAutoLogin()) || !LogIn()) ConfirmServiceConnection();
        }));
        return;
    }
    Log::TraceCategory(LogId, "Facebook already initialized");
    if (!LogIn()) ConfirmServiceConnection();
}

void SocialInterfaceFacebook::ConnectImpl(ConnectEnd onConnectEnd) {
    (void)onConnectEnd;
    LogIn();
}

bool SocialInterfaceFacebook::LogIn() {
    const bool initialized = Sdk().IsInitialized();
    const bool loggedIn = Sdk().IsLoggedIn();
    Log::TraceCategory(LogId, "Login\nIsInitialized: {0}\nIsLoggedIn: {1}", initialized, loggedIn);
    if (!initialized) return false;
    if (!loggedIn) {
        Sdk().LogInWithReadPermissions(ReadPermissions, OnMainThread<Social::LoginResult>(
                                                            [this](const Social::LoginResult& r) { OnLoggedIn(r); }));
        return true;
    }
    OnLoginStatusUpdate().Raise(true);
    return false;
}

void SocialInterfaceFacebook::OnLoggedIn(const Social::LoginResult& result) {
    const bool loggedIn = Sdk().IsLoggedIn();
    Log::TraceCategory(LogId, "Login result: {0}", loggedIn);
    if (const auto record = QRUserData::Instance()) record->SetFacebookAutoLogin(loggedIn);
    if (loggedIn) {
        std::vector<std::string> fields = {"name", "gender", "picture.type(large)"};
        for (const std::string& permission : ReadPermissions) {
            const auto extra = permissionsApiTransform.find(permission);
            if (extra != permissionsApiTransform.end()) fields.push_back(extra->second);
        }
        API("me?fields=" + StringHelper::Join(fields, ","), "GET",
                  [this](const Social::GraphResult& r) { OnRetrieveUserProfileEnd(r); });
        if (!PublishPermissions.empty()) Sdk().LogInWithPublishPermissions(PublishPermissions, nullptr);
        return;
    }
    ConfirmServiceConnection();
    OnLoginStatusUpdate().Raise(false);
    if (!result.cancelled) Log::ErrorCategory(LogId, "FBLoginCallback error {0}:\n{1}", result.error, result.rawResult);
}

void SocialInterfaceFacebook::OnRetrieveUserProfileEnd(const Social::GraphResult& result) {
    if (result.cancelled || !result.error.empty()) {
        Log::ErrorCategory(LogId, "OnRetrieveUserProfileEnd CANCELLED:\nError: {0}\nRawResult: {1}", result.error,
                           result.rawResult);
    } else {
        Log::TraceCategory(LogId, "OnRetrieveUserProfileEnd:\n{0}", result.rawResult);
        const std::shared_ptr<ConfigTree> profile = Internal::GraphTree(result.resultDictionary);
        const auto record = QRUserData::Instance();
        if (profile && record) {
            std::string name;
            if (ContainerHelper::TryGetPathValue(*profile, "name", name)) {
                record->SetFacebookName(name);
                if (record->CustomName().empty()) record->SetCustomName(record->FacebookShortName());
            }
            std::string picture;
            if (ContainerHelper::TryGetPathValue(*profile, "picture/data/url", picture)) record->SetPictureUrl(picture);
        }
    }
    ConfirmServiceConnection();
    OnLoginStatusUpdate().Raise(Sdk().IsLoggedIn());
}

void SocialInterfaceFacebook::LogOut() {
    Sdk().LogOut();
    if (const auto record = QRUserData::Instance()) record->SetFacebookAutoLogin(false);
    OnLoginStatusUpdate().Raise(false);
}

void SocialInterfaceFacebook::SendAppRequest(const std::string& body, const std::string& title,
                                             const std::vector<std::string>& to,
                                             const std::vector<std::string>& excludedIds, const std::string& data,
                                             AppRequestCallback callback) {
    Sdk().AppRequest(body, to, excludedIds, data, title,
                     OnMainThread<Social::AppRequestResult>([callback](const Social::AppRequestResult& r) {
                         TrackingManager::Properties properties;
                         if (r.cancelled) {
                             properties = {{"Result", "Cancelled"}};
                         } else if (r.error.empty()) {
                             properties = {{"Result", "Success"}, {"Count", std::to_string(r.to.size())}};
                         } else {
                             properties = {{"Result", "Error"}, {"Error", r.error}};
                         }
                         TrackingManager::Instance()->LogEvent("Facebook AppRequest", properties);
                         if (callback) callback(r);
                     }));
}

void SocialInterfaceFacebook::FetchAllPendingRequest(GraphCallback callback) {
    if (!IsConnected()) {
        Log::TraceCategory(LogId, "Attempting to retrieve App Requests on non-connected user");
        return;
    }
    API("me/apprequests", "GET", std::move(callback));
}

void SocialInterfaceFacebook::EraseRequest(const std::string& requestId, GraphCallback onDelete) {
    API("/" + Base::PercentCoding::Encode(requestId) + "?method=delete", "GET", std::move(onDelete));
}

void SocialInterfaceFacebook::EraseRequests(const std::vector<std::string>& requestIds, GraphCallback onDelete) {
    std::vector<std::string> entries;
    for (const std::string& id : requestIds)
        entries.push_back(
            Json{{"method", "GET"}, {"relative_url", Base::PercentCoding::Encode(id) + "?method=delete"}}.dump());
    API("/", "POST", std::move(onDelete), {{"batch", "[" + StringHelper::Join(entries, ",") + "]"}, {"include_headers", "false"}});
}

void SocialInterfaceFacebook::PostOnWall(bool askUserConfirmation, const WallPost& post,
                                         std::function<void(bool)> onPostResult) {
    if (!IsConnected()) {
        Log::TraceCategory(LogId, "Attempting to post on facebook on non-connected user");
        return;
    }
    RequestPermission("publish_actions", [this, askUserConfirmation, post, onPostResult](bool granted) {
        if (granted) {
            SendPostToFacebook(askUserConfirmation, post, onPostResult);
            return;
        }
        Log::WarningCategory(LogId, "Couldn't post on wall, publish_actions wasn't granted");
        if (onPostResult) onPostResult(false);
    });
}

void SocialInterfaceFacebook::SendPostToFacebook(bool askUserConfirmation, const WallPost& post,
                                                 std::function<void(bool)> callback) {
    if (askUserConfirmation) {
        Social::SocialSdk::ShareCall share{post.toFacebookId, post.link,    post.linkName,   post.linkCaption,
                                           post.linkDescription, post.picture, post.mediaSource};
        Sdk().FeedShare(std::move(share), OnMainThread<Social::ShareResult>([callback](const Social::ShareResult& r) {
                            Log::TraceCategory(LogId, "Share result is {0}", r.rawResult);
                            if (callback) callback(!r.postId.empty());
                        }));
        return;
    }
    FormData form = {{"message", post.message},         {"link", post.link},
                     {"name", post.linkName},           {"caption", post.linkCaption},
                     {"description", post.linkDescription}, {"picture", post.picture}};
    API("/me/feed", "POST", [callback](const Social::GraphResult& r) {
        Log::TraceCategory(LogId, "GraphResult post is {0}", r.rawResult);
        bool posted = true;
        if (!r.error.empty()) {
            Log::ErrorCategory(LogId, "Post error {0}", r.error);
            posted = false;
        } else {
            const nlohmann::json answer = nlohmann::json::parse(r.rawResult, nullptr, false);
            if (answer.is_object() && answer.contains("cancelled") && answer["cancelled"] == true) {
                Log::TraceCategory(LogId, "User did cancel facebook Post");
                posted = false;
            }
        }
        if (callback) callback(posted);
    }, std::move(form));
}

void SocialInterfaceFacebook::PostStory(const std::string& storyName, FormData storyParams, GraphCallback callback) {
    if (!IsConnected()) {
        Log::TraceCategory(LogId, "Attempting to post story on facebook on non-connected user");
        return;
    }
    RequestPermission("publish_actions", [this, storyName, storyParams, callback](bool granted) mutable {
        if (!granted) {
            Log::WarningCategory(LogId, "Couldn't post on wall, publish_actions wasn't granted");
            return;
        }
        storyParams["fb:explicitly_shared"] = "true";
        API("/me/" + OpenGraphNamespace + ":" + storyName, "POST", callback, storyParams);
    });
}

void SocialInterfaceFacebook::RequestPermission(const std::string& requestedPermission,
                                                FacebookPermissionDelegate answer) {
    API("/me/permissions", "GET", [this, requestedPermission, answer](const Social::GraphResult& r) {
        const std::shared_ptr<ConfigTree> tree = Internal::GraphTree(r.resultDictionary);
        const std::vector<Any>* entries = tree ? Internal::GraphList(*tree, "data") : nullptr;
        if (!entries) {
            if (answer) answer(false);
            return;
        }
        for (const Any& entry : *entries) {
            const ConfigTree* permission = entry.HasValue() ? entry.TryGet<ConfigTree>() : nullptr;
            std::string name;
            if (!permission || !ContainerHelper::TryGetPathValue(*permission, "permission", name) ||
                name != requestedPermission)
                continue;
            std::string status;
            ContainerHelper::TryGetPathValue(*permission, "status", status);
            if (answer) answer(status == "granted");
            return;
        }
        Sdk().LogInWithPublishPermissions(
            {requestedPermission}, OnMainThread<Social::LoginResult>([answer](const Social::LoginResult& login) {
                if (answer) answer(login.error.empty());
            }));
    });
}

void SocialInterfaceFacebook::LogUnlockedAchievementEvent(const std::string& description) {
    Sdk().LogAppEvent("fb_mobile_achievement_unlocked", 1.0f, {{"fb_description", description}});
}

void SocialInterfaceFacebook::LogAchievedLevelEvent(const std::string& level) {
    Sdk().LogAppEvent("fb_mobile_level_achieved", 1.0f, {{"fb_level", level}});
}

void SocialInterfaceFacebook::LogSearchedEvent(const std::string& contentType, const std::string& contentId,
                                               const std::string& searchString, bool success) {
    Sdk().LogAppEvent("fb_mobile_search", 1.0f, ContentParameters(contentType, contentId, searchString, success));
}

void SocialInterfaceFacebook::LogViewedEvent(const std::string& contentType, const std::string& contentId,
                                             const std::string& searchString, bool success) {
    Sdk().LogAppEvent("fb_mobile_content_view", 1.0f, ContentParameters(contentType, contentId, searchString, success));
}

void SocialInterfaceFacebook::LogSpentCreditEvent(const std::string& contentType, int quantity) {
    nlohmann::json parameters = nlohmann::json::object();
    if (!contentType.empty()) parameters["fb_content_type"] = contentType;
    Sdk().LogAppEvent("fb_mobile_spent_credits", static_cast<float>(quantity), parameters);
}

void SocialInterfaceFacebook::LogAddedToCartEvent(const std::string& productId, double price,
                                                  const std::string& currency, const std::string& contentId) {
    Sdk().LogAppEvent("fb_mobile_add_to_cart", static_cast<float>(price),
                      {{"fb_content_type", productId}, {"fb_currency", currency}, {"fb_content_id", contentId}});
}

std::vector<std::shared_ptr<Friend>> SocialInterfaceFacebook::FBResultToFriendsList(const nlohmann::json& answer) {
    std::vector<std::shared_ptr<Friend>> friends;
    const std::shared_ptr<ConfigTree> tree = Internal::GraphTree(answer);
    const std::vector<Any>* entries = tree ? Internal::GraphList(*tree, "data") : nullptr;
    if (!entries) return friends;
    for (const Any& value : *entries) {
        const ConfigTree* entry = value.HasValue() ? value.TryGet<ConfigTree>() : nullptr;
        if (!entry) continue;
        std::string id;
        std::string name;
        if (!ContainerHelper::TryGetPathValue(*entry, "id", id) || !ContainerHelper::TryGetPathValue(*entry, "name", name))
            continue;
        auto added = std::make_shared<FacebookFriend>();
        added->FacebookId = id;
        added->friendID = id;
        added->Name = name;
        std::string picture;
        if (ContainerHelper::TryGetPathValue(*entry, "picture/data/url", picture)) added->FacebookPictureUrl = picture;
        friends.push_back(std::move(added));
    }
    return friends;
}

std::optional<std::string> SocialInterfaceFacebook::FBResultToNextCursor(const nlohmann::json& answer) {
    const std::shared_ptr<ConfigTree> tree = Internal::GraphTree(answer);
    std::string cursor;
    if (tree && ContainerHelper::TryGetPathValue(*tree, "paging/cursors/after", cursor)) return cursor;
    return std::nullopt;
}

}  // namespace Framework::User
