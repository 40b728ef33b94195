#pragma once
// What a chat action asks for.

namespace Framework::User {

enum class ChatActionType {
    Unknown = 0,
    LeaveChannel = 1,
    JoinChannel = 2,
    SendMessage = 3,
    SendPrivateMessage = 4,
};

}  // namespace Framework::User
