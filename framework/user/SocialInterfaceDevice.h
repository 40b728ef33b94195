#pragma once
// The device as an account provider: always initialised and connected, its user id and
// name the device's unique identifier, and a connection attempt that ends at once. Its
// secret token is the stable hash of the identifier, so a reinstall on the same device finds
// its identity again: a device link is therefore only as private as the identifier.

#include <string>
#include <utility>

#include "framework/user/SocialInterface.h"

namespace Framework::User {

class SocialInterfaceDevice : public SocialInterface {
public:
    static constexpr const char* LogId = "device";

    explicit SocialInterfaceDevice(std::string name = LogId) : SocialInterface(std::move(name)) {}

    // The engine's unique device identifier.
    static std::string GetDeviceUniqueIdentifier();

    std::string GetUserId() override { return GetDeviceUniqueIdentifier(); }
    std::string GetUserName() override { return GetDeviceUniqueIdentifier(); }
    bool IsInitialized() override { return true; }
    bool IsConnected() override { return true; }
    void ConnectToServiceImpl() override { ConfirmServiceConnection(); }
    void ConnectImpl(ConnectEnd onConnectEnd) override {
        (void)onConnectEnd;
        ConfirmServiceConnection();
    }
};

}  // namespace Framework::User
