#pragma once
// The settings of a RoomClient, read at each Connect.

#include <cstdint>

#include "platform/rooms/DatagramLoss.h"
#include "platform/rooms/RoomLog.h"

namespace Rooms {

struct RoomClientSettings {
    // Silence from the server (or no answer to the connection) after which the connection
    // has failed.
    int32_t DisconnectTimeoutMs = 5000;
    // How long the connection is kept while Service is not called (the game is in the
    // background); then the client disconnects itself.
    int32_t BackgroundTimeoutMs = 60000;
    // How often the round trip is measured.
    int32_t PingIntervalMs = 1000;
    DatagramLoss IncomingLoss;
    LogSink Log;
};

}  // namespace Rooms
