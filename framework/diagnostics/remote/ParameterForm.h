#pragma once
// The parameter form of a command payload: each parameter's UTF-8 bytes followed by one
// space (0x20), the last one included; no parameters give an empty payload. Nothing is
// escaped, so a parameter holding white space arrives as several.
//
// Reading splits the decoded text at every white-space character (as Unicode classes
// them: space, tab, line breaks, no-break and ideographic spaces, ...); each ends a piece
// and empty pieces stay, so "a bc " gives a, bc and one empty piece, and an empty payload
// one empty piece.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Framework::Diagnostics::Remote::ParameterForm {

// Appends the parameters in the parameter form.
void Append(std::vector<std::uint8_t>& payload, const std::vector<std::string>& parameters);
// The pieces of a payload (invalid UTF-8 reads as U+FFFD).
std::vector<std::string> Split(std::span<const std::uint8_t> payload);

}  // namespace Framework::Diagnostics::Remote::ParameterForm
