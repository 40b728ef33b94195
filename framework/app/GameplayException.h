#pragma once
// An exception that carries a title with its message: "<title>: <message>". Code reports
// unexpected gameplay states with it (through CrashlyticsHelper::LogException) rather than
// throwing.

#include <string>

#include "platform/base/Exception.h"

namespace Framework {

class GameplayException : public Base::Exception {
public:
    GameplayException(const std::string& title, const std::string& message) : Exception(title + ": " + message) {}
    std::string TypeName() const override { return "GameplayException"; }
};

}  // namespace Framework
