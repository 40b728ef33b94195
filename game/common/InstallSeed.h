#pragma once
// The seed of this install, for what must differ from one install to another (a fresh
// profile's nickname): taken from the device's id and the persistent folder, so two
// installs, even on one device, draw differently, and one install draws alike on every start.

#include <cstdint>
#include <string_view>

namespace Game {

struct InstallSeed {
    // The seed of a device id and a persistent folder (the folder as its absolute path, so
    // two names of one folder give one seed).
    static std::int32_t Of(std::string_view deviceId, std::string_view persistentFolder);
    // The seed of the running install (Engine::SystemInfo and Engine::Application).
    static std::int32_t Current();
};

}  // namespace Game
