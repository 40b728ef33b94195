#pragma once
// The text of one stack frame, as the log's traces list it:
//   "Game.Player:Hit(int, string) (at /game/Player.cpp:42)\n"
// with an annotation's argument name and value worked in where one is given.

#include <optional>
#include <string>
#include <string_view>

#include "core/StringFast.h"
#include "platform/base/StackTrace.h"

namespace Framework::Internal {

// What an annotation adds to a frame line. An absent argName differs from an empty one:
// only the empty name puts the value between the parentheses of a method without
// parameters.
struct FrameAnnotation {
    std::optional<std::string> argName;
    std::string argValue;
};

// Appends the frame line. `cutPrefix` is taken off the front of the file name when it starts
// with it ("/" and "\" count as the same character); an empty prefix cuts nothing.
void AppendFrameLine(StringFast& out, const Base::StackFrame& method, std::string_view fileName, int lineNumber,
                     const FrameAnnotation* annotation, std::string_view cutPrefix);

}  // namespace Framework::Internal
