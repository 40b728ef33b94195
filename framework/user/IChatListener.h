#pragma once
// What the application's chat tells a listener. The application implements it; this library
// holds no chat of its own.

#include <string>
#include <vector>

#include "core/util/Any.h"

namespace Framework::User {

class IChatListener {
public:
    virtual ~IChatListener() = default;

    virtual void OnUserConnected() = 0;
    virtual void OnUserDisconnected() = 0;
    virtual void OnChannelJoined(const std::string& channelName) = 0;
    virtual void OnChannelLeft(const std::string& channelName) = 0;
    virtual void OnPlayerJoinedChannel(const std::string& playerId) = 0;
    virtual void OnPlayerLeftChannel(const std::string& playerId, const std::string& reason) = 0;
    virtual void OnMessageReceived(const std::string& channel, const std::vector<std::string>& playerIds,
                                   const std::vector<Any>& messages) = 0;
    virtual void OnPrivateMessageReceived(const std::string& playerId, const Any& message, const std::string& channel) = 0;
};

}  // namespace Framework::User
