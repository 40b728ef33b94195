#pragma once
// The two names the named events write for a handler: the name of its function and the
// simple name (without namespace) of the class that declares that function.

#include <string>
#include <typeinfo>

namespace TrackedEvents::Internal {

struct HandlerNames {
    std::string functionName;
    std::string className;
};

// A lambda is named after the function it is written in and that function's class
// ("Player::Start()::{lambda()#1}" gives Start and Player); another callable class after its
// call operator and itself.
HandlerNames NamesOfCallable(const std::type_info& callableType);
// The simple name of a class ("Game::Player" gives Player).
std::string SimpleClassName(const std::type_info& classType);

}  // namespace TrackedEvents::Internal
