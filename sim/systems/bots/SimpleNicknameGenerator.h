#pragma once
// SimpleNicknameGenerator: the display names of the bots. A name is made from a copy of the
// frame's generator, so it is the same on every peer and the frame's generator does not
// move; letter case changes follow invariant (ASCII) rules.
//
// A name is prefix + word1 + separator + word2 + suffix: the prefix is "The" one time in
// seven; three times in four there is a first word and a separator ("", " " or "_"); the
// suffix is a number from 0 to 999 one time in four. The working copy of the generator only
// advances for the two draws that decide the first word and the number, so the picks in
// between come from one draw: both words of a name always get the same case.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/sim/RNGSession.h"
#include "sim/systems/Utils.h"

namespace Match {

// The letter cases of a word, in this order.
enum class CASE : int32_t { camelCase = 0, lower = 1, CAPS = 2, TitleCase = 3 };

template <>
struct EnumValues<CASE> {
    static constexpr std::array Values{CASE::camelCase, CASE::lower, CASE::CAPS, CASE::TitleCase};
};

class SimpleNicknameGenerator {
public:
    static constexpr size_t NicknameCapacity = 32;

    static const std::array<std::string_view, 7> prefixes;
    static const std::array<std::string_view, 19> part1;
    static const std::array<std::string_view, 3> separators;
    static const std::array<std::string_view, 27> part2;
    static const std::array<std::string_view, 8> suffixes;

    // A name drawn from a copy of the generator (taken by value).
    static std::string GenerateDeterministic(Lockstep::RNGSession r);
    // The text in a case picked with the state r.
    static std::string ChooseCase(std::string_view text, Lockstep::RNGSession r);
    // The first character in lower case, the rest unchanged; a text shorter than 2
    // characters is returned unchanged.
    static std::string ToCamelCase(std::string_view text);
    // The first min(length, 32) characters of the name into an actor's nickname buffer; the
    // rest of the buffer is zero.
    static void CopyToNickname(std::string_view name, std::span<char16_t, NicknameCapacity> nickname);
};

}  // namespace Match
