#include "framework/diagnostics/DeveloperSettings.h"
#include <string_view>
#include "core/Log.h"

namespace Framework::Diagnostics {

namespace {

bool SetSwitch(std::atomic<bool>& value, std::string_view name, bool on, bool shippingBuild) {
    if (on && shippingBuild) {
        Log::Error("The developer setting {0} cannot be turned on in a shipping build", name);
        value.store(false);
        return false;
    }
    value.store(on);
    return true;
}

}  // namespace

bool DeveloperSettings::SetCloudDebugFunctions(bool on, bool shippingBuild) {
    return SetSwitch(_cloudDebugFunctions, "cloudDebugFunctions", on, shippingBuild);
}

bool DeveloperSettings::SetRemoteChannel(bool on, bool shippingBuild) {
    return SetSwitch(_remoteChannel, "remoteChannel", on, shippingBuild);
}

void DeveloperSettings::Reset() {
    _cloudDebugFunctions.store(false);
    _remoteChannel.store(false);
}

}  // namespace Framework::Diagnostics
