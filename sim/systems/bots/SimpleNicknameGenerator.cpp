/*
 * Builds bot names by joining random picks from fixed word lists, and writes a finished name into
 * a fixed UTF-16 buffer. The picking helpers take the generator by value, so only the two direct
 * draws in GenerateDeterministic move its copy, and their order is part of the result.
 */
#include "sim/systems/bots/SimpleNicknameGenerator.h"

#include <algorithm>

#include "sim/systems/bots/InvariantCase.h"

namespace Match {
namespace {

using namespace Lockstep::Literals;

template <size_t N>
std::string Pick(const std::array<std::string_view, N>& list, Lockstep::RNGSession r) {
    return std::string(Utils::RandomElement(std::span<const std::string_view>(list), r));
}

}  // namespace

// Repeated entries act as weights. Adding, removing or reordering entries in these lists changes
// the names a given generator state yields.
const std::array<std::string_view, 7> SimpleNicknameGenerator::prefixes{"", "", "", "", "", "", "The"};

const std::array<std::string_view, 19> SimpleNicknameGenerator::part1{
    "Random", "Slimy", "Slick", "Rancid", "Bad",   "Bumpy", "Cool",   "Filthy", "Quiet", "Married",
    "Crazy",  "Moist", "Dank",  "Strong", "Ugly", "Tiny",  "Sharp", "Smooth", "Stupid"};

const std::array<std::string_view, 3> SimpleNicknameGenerator::separators{"", " ", "_"};

const std::array<std::string_view, 27> SimpleNicknameGenerator::part2{
    "Legend", "Shark", "Souls", "Bear",  "Human", "Bald",  "King",   "Gamepad", "Balloon",
    "Fire",   "Fish",  "Fidget", "Peach", "Lemon", "Bottle", "Mouse", "Pins",    "Sun",
    "Beach",  "Cigar", "Demon",  "Rat",   "Brick", "Spoon",  "Wolf",  "Key",     "Boot"};

const std::array<std::string_view, 8> SimpleNicknameGenerator::suffixes{"", "", "", "", "", "", "_nbr", "_nbr"};

std::string SimpleNicknameGenerator::GenerateDeterministic(Lockstep::RNGSession r) {
    const std::string prefix = Pick(prefixes, r);
    const FP x = r.Next(FP::Zero, FP::One);
    std::string word1;
    std::string separator;
    // The test is strict: a draw of exactly 0.25 leaves both the first word and the separator
    // empty.
    if (x > 0.25_FP) {
        word1 = ChooseCase(Pick(part1, r), r);
        separator = Pick(separators, r);
    }
    const std::string word2 = ChooseCase(Pick(part2, r), r);
    std::string suffix = Pick(suffixes, r);
    // The marker is replaced whole, underscore included: "The", "Bad", "_", "Wolf" and a draw of
    // 42 join as "TheBad_Wolf42".
    if (suffix == "_nbr") {
        suffix = std::to_string(r.Next(0, 1000));
    }
    // The longest result is 3 + 7 + 1 + 7 + 3 = 21 characters, so it fits the 32-unit nickname
    // buffer.
    return prefix + word1 + separator + word2 + suffix;
}

std::string SimpleNicknameGenerator::ChooseCase(std::string_view text, Lockstep::RNGSession r) {
    switch (Utils::RandomElement<CASE>(r)) {
        case CASE::camelCase:
            return ToCamelCase(text);
        case CASE::lower:
            return InvariantCase::Lower(text);
        case CASE::CAPS:
            return InvariantCase::Upper(text);
        case CASE::TitleCase:
            break;
    }
    return InvariantCase::Title(text);
}

std::string SimpleNicknameGenerator::ToCamelCase(std::string_view text) { return InvariantCase::Camel(text); }

void SimpleNicknameGenerator::CopyToNickname(std::string_view name, std::span<char16_t, NicknameCapacity> nickname) {
    std::fill(nickname.begin(), nickname.end(), u'\0');
    // A name of 32 or more characters fills the buffer and leaves no terminating zero.
    const size_t count = std::min(name.size(), NicknameCapacity);
    for (size_t i = 0; i < count; ++i) {
        // Going through unsigned char stops sign extension: byte 0xE9 becomes 0x00E9, not 0xFFE9.
        nickname[i] = static_cast<char16_t>(static_cast<unsigned char>(name[i]));
    }
}

}  // namespace Match
