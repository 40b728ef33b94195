#pragma once
// The custom messages that other platforms' push services deliver; Android gets none.

namespace Framework {

class MessageHandler {
public:
    static bool HasReceivedCustomMessages() { return false; }
};

}  // namespace Framework
