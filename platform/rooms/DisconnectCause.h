#pragma once
// Why a connection to the room service ended. The names (DisconnectCauseName) are stable:
// analytics record them.

namespace Rooms {

enum class DisconnectCause {
    None,
    // No answer within the disconnect time-out: nothing listening, or the server went silent.
    Timeout,
    // The server is full.
    TooManyUsers,
    // This client disconnected.
    DisconnectByClient,
    // The server dropped this client (a packet over its bound, data left unacknowledged).
    DisconnectByServer,
    // The server was stopped and said so.
    ServerClosed,
    // The game did not service the client for the background time-out.
    BackgroundTimeout,
    // The server's host name does not resolve, or no client host could be made.
    InvalidAddress,
};

// "None", "Timeout", "TooManyUsers", "DisconnectByClient", "DisconnectByServer",
// "ServerClosed", "BackgroundTimeout", "InvalidAddress".
const char* DisconnectCauseName(DisconnectCause cause);

}  // namespace Rooms
