#pragma once
// One action for the application's chat: what to do, for whom (a channel or a player) and
// the value it carries.

#include <string>
#include <utility>

#include "core/util/Any.h"
#include "framework/user/ChatActionType.h"

namespace Framework::User {

struct ChatAction {
    ChatAction(ChatActionType type, std::string receiver, Any data)
        : Type(type), Receiver(std::move(receiver)), Data(std::move(data)) {}

    ChatActionType Type = ChatActionType::Unknown;
    std::string Receiver;
    Any Data;
};

}  // namespace Framework::User
