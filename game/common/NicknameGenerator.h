#pragma once
// Random player nicknames from fixed word lists, on the engine's random generator (none of
// the draws needs to be repeatable): an optional article, three times in four an adjective
// in a random case and a separator, a noun in a random case, and one time in four a number
// from 0 to 999:
//
//   nickname  = prefix [ adjective separator ] noun [ number ]
//   prefix    = "" | "The"                  (one time in seven "The")
//   separator = "" | " " | "_"
//
// The longest is 21 characters ("The" + "Married" + a separator + a seven-letter noun + a
// three-digit number). Case changes follow the invariant rules the bots' names use
// (Match::InvariantCase). The bots' own generator (Match::SimpleNicknameGenerator) has other
// word lists and draws from the simulation.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "sim/systems/Utils.h"

namespace Game {

class NicknameGenerator {
public:
    // The letter-case styles, in this order.
    enum class CASE : std::int32_t { camelCase = 0, lower = 1, CAPS = 2, TitleCase = 3, rAndOMcaSe = 4 };

    static constexpr std::size_t MaxLength = 21;

    static const std::array<std::string_view, 19> part1;
    static const std::array<std::string_view, 25> part2;
    static const std::array<std::string_view, 3> separators;
    static const std::array<std::string_view, 7> prefixes;
    static const std::array<std::string_view, 8> suffixes;

    static std::string Generate();
    // A nickname drawn as Generate draws it, from the install's own seed (InstallSeed): two
    // installs get two names, one install the same name. The engine's generator is left as it
    // was, so the game's other draws do not change.
    static std::string GenerateForInstall();
    // The text in a style drawn uniformly among the five.
    static std::string ChooseCase(std::string_view text);
    // The first character in lower case; texts shorter than 2 characters are unchanged.
    static std::string ToCamelCase(std::string_view text);
    // Each character's case flipped with probability 1/2, by a fresh generator.
    static std::string RandomCase(std::string_view text);
    // The text in the given style (RandomCase for rAndOMcaSe).
    static std::string InCase(std::string_view text, CASE style);
};

}  // namespace Game

template <>
struct Match::EnumValues<Game::NicknameGenerator::CASE> {
    using CASE = Game::NicknameGenerator::CASE;
    static constexpr std::array Values{CASE::camelCase, CASE::lower, CASE::CAPS, CASE::TitleCase, CASE::rAndOMcaSe};
};
