#pragma once
// A player's private record that can make the public record others may see.

namespace Framework::Online {

template <class TPub>
class PublicProfileProvider {
public:
    virtual ~PublicProfileProvider() = default;
    // The public record made from this private one.
    virtual TPub GeneratePublicData() const = 0;
};

}  // namespace Framework::Online
