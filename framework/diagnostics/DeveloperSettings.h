#pragma once
// The developer switches of the diagnostics tools that run code or take commands from outside
// the program: cloud debug functions (script code kept in the development file store) and the
// remote command channel. Both are off unless a program or a test turns them on, and a shipping
// build cannot turn them on at all.

#include <atomic>

namespace Framework::Diagnostics {

class DeveloperSettings {
public:
#ifdef CELLBLOCK_SHIPPING
    static constexpr bool kShippingBuild = true;
#else
    static constexpr bool kShippingBuild = false;
#endif

    // Whether cloud debug functions may be fetched, compiled, run and saved.
    static bool cloudDebugFunctions() { return _cloudDebugFunctions.load(); }
    // Whether the remote command channel may listen and dispatch commands.
    static bool remoteChannel() { return _remoteChannel.load(); }

    // Turns a switch on or off and answers whether it now has the asked state. Turning one on
    // in a shipping build is refused with an error log (the switch stays off); turning one
    // off always succeeds. The build flag is an argument so that both answers can be seen.
    static bool SetCloudDebugFunctions(bool on, bool shippingBuild = kShippingBuild);
    static bool SetRemoteChannel(bool on, bool shippingBuild = kShippingBuild);

    // Both switches off again.
    static void Reset();

private:
    static inline std::atomic<bool> _cloudDebugFunctions{false};
    static inline std::atomic<bool> _remoteChannel{false};
};

}  // namespace Framework::Diagnostics
