#include "framework/online/OnlineCore.h"

#include <memory>
#include <utility>

#include "framework/data/MessagePackProtocol.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/online/OnlineConstants.h"
#include "platform/base/Format.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"

namespace Framework::Online {

std::vector<std::function<void()>>& OnlineCore::LoginActions() {
    static std::vector<std::function<void()>> actions;
    return actions;
}

void OnlineCore::Awake() {
    Engine::Debug::Log(Base::FormatV("[Online] Starting online with env: {0}", Env));
    MessagePackProtocol::Install();
    _messagePack = MessagePackHelper();
    Registered() = Engine::Handle<OnlineCore>(this);
    Engine::Object::DontDestroyOnLoad(gameObject());
    using Localization::Language;
    const Language language = Localization::LocalizationManager::GetSystemLanguage();
    if (language == Language::CHINESE || language == Language::CHINESE_TRADITIONAL) SetUseFunctionHostProxy(true);
}

void OnlineCore::WhenLoggedIn(std::function<void()> action) {
    if (!action) return;
    if (LoggedIn()) {
        action();
        return;
    }
    // Kept as a plain list rather than self-removing handlers, whose reference to themselves
    // kept every action of a client that never logged in alive for good.
    LoginActions().push_back(std::move(action));
}

std::string OnlineCore::FormatAuthTokenHeader(std::string_view token) {
    return Base::FormatV(OnlineConstants::AuthTokenFormat, token);
}

void OnlineCore::Login(std::string profileId, std::string authToken) {
    ProfileId = std::move(profileId);
    AuthToken = std::move(authToken);
    // Taken out first: an action that waits for a login again waits for the next one.
    const std::vector<std::function<void()>> actions = std::exchange(LoginActions(), {});
    for (const std::function<void()>& run : actions) run();
}

}  // namespace Framework::Online
