#include "framework/online/OnlineCore.h"

#include <memory>

#include "framework/data/MessagePackProtocol.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/online/OnlineConstants.h"
#include "platform/base/Format.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"

namespace Framework::Online {

HandlerList<>& OnlineCore::LoginHandlers() {
    static HandlerList<> handlers;
    return handlers;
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
    // The handler removes itself before it runs the action, so a later login runs nothing.
    auto self = std::make_shared<HandlerList<>::HandlerType>();
    *self = HandlerList<>::HandlerType([self, action = std::move(action)] {
        LoginHandlers().Remove(*self);
        const std::function<void()> run = action;
        *self = {};
        run();
    });
    LoginHandlers().Add(*self);
}

std::string OnlineCore::FormatAuthTokenHeader(std::string_view token) {
    return Base::FormatV(OnlineConstants::AuthTokenFormat, token);
}

void OnlineCore::Login(std::string profileId, std::string authToken) {
    ProfileId = std::move(profileId);
    AuthToken = std::move(authToken);
    LoginHandlers().Raise();
}

}  // namespace Framework::Online
