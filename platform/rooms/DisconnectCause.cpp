/*
 * Maps each disconnect cause to its fixed name.
 */
#include "platform/rooms/DisconnectCause.h"

namespace Rooms {

const char* DisconnectCauseName(DisconnectCause cause) {
    // There is no default, so a compiler that checks enum switches can point out a cause added
    // without a name.
    switch (cause) {
        case DisconnectCause::None: return "None";
        case DisconnectCause::Timeout: return "Timeout";
        case DisconnectCause::TooManyUsers: return "TooManyUsers";
        case DisconnectCause::DisconnectByClient: return "DisconnectByClient";
        case DisconnectCause::DisconnectByServer: return "DisconnectByServer";
        case DisconnectCause::ServerClosed: return "ServerClosed";
        case DisconnectCause::BackgroundTimeout: return "BackgroundTimeout";
        case DisconnectCause::InvalidAddress: return "InvalidAddress";
    }
    // Reached only by a value outside the enumerators.
    return "None";
}

}  // namespace Rooms
