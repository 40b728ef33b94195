#pragma once
// The player signed in on the device's game platform, as far as the game asks about it.

namespace Social {

class ILocalUser {
public:
    virtual ~ILocalUser() = default;
    // The player has signed in to the platform.
    virtual bool authenticated() const = 0;
};

}  // namespace Social
