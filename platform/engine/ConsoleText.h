#pragma once
// The engine console's form of a message (ConsoleLogHandler writes it so).
//
// Short form, the default: a message takes one line. What follows its first blank line is
// left out (there the loggers put the message's stack trace, and an exception's text its
// trace), the line breaks before it read as spaces. Errors, asserts and exceptions keep their
// whole text, trace included; in verbose mode (ConsoleOutput::SetVerbose) every message does.
//
// Colour markup of rich texts ("<color=cyan>[SystemCore]</color>", and the other tags of
// Engine::UI::RichText) is never shown as text: on a terminal the coloured characters get the
// terminal's 256-colour escape (white stays the terminal's own colour, clear adds none), and
// elsewhere the tags are taken out.

#include <string>
#include <string_view>

#include "platform/engine/ILogHandler.h"

namespace Engine {

class ConsoleText {
public:
    // The text as the console shows it at the level, before colours.
    static std::string Shown(LogType level, std::string_view text, bool verbose);
    // The text before its first blank line, on one line.
    static std::string OneLine(std::string_view text);
    // The markup as terminal colours when `terminal`, else taken out; a text without markup
    // comes back as it is.
    static std::string WithColours(std::string_view text, bool terminal);
};

}  // namespace Engine
