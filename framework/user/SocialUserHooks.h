#pragma once
// What the social interfaces ask of the user (the login's owner, which sits above them): it
// registers these hooks when it is made. Until then an interface reports nothing and finds
// nothing.
//
//   SocialUserHooks::ConnectionEnd = [](SocialInterface& s) { ... };   // an attempt ended
//   SocialUserHooks::FetchResult = [](const std::string& name) { ... }; // nullptr: none
//   SocialUserHooks::Facebook = [] { return facebookInterface; };       // nullptr: none
//
// Main thread only.

#include <functional>
#include <string>

namespace Framework::User {

class SocialInterface;
class SocialInterfaceFacebook;
// The identity found for one source, with its save metadata (kept by the user).
struct IdentityFetchResult;

struct SocialUserHooks {
    // The end of a connection attempt of the interface.
    static inline std::function<void(SocialInterface&)> ConnectionEnd;
    // The user's fetch result under the source name; nullptr when there is none.
    static inline std::function<IdentityFetchResult*(const std::string& name)> FetchResult;
    // The user's social network interface; nullptr when there is none.
    static inline std::function<SocialInterfaceFacebook*()> Facebook;

    static void Clear() {
        ConnectionEnd = nullptr;
        FetchResult = nullptr;
        Facebook = nullptr;
    }
};

}  // namespace Framework::User
