/*
 * Assembles a nickname from independent draws on the engine's shared random generator. Generate
 * picks the parts and sends each word through ChooseCase, which draws a style for InCase to apply.
 * GenerateForInstall runs the same steps from a fixed seed, so the word lists, their order and the
 * order of the draws together decide an install's name.
 */
#include "game/common/NicknameGenerator.h"

#include <random>

#include "game/common/InstallSeed.h"
#include "game/common/Utils.h"
#include "platform/engine/Random.h"
#include "sim/systems/bots/InvariantCase.h"

namespace Game {

namespace {

// The range's upper end is exclusive, so N itself is never an index.
template <std::size_t N>
std::string Pick(const std::array<std::string_view, N>& list) {
    return std::string(list[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<std::int32_t>(N)))]);
}

}  // namespace

const std::array<std::string_view, 19> NicknameGenerator::part1{
    "Random", "Slimy", "Slick", "Rancid", "Bad",  "Bumpy", "Cool",  "Filthy", "Quiet", "Married",
    "Crazy",  "Moist", "Dank",  "Strong", "Ugly", "Tiny",  "Sharp", "Smooth", "Stupid"};

const std::array<std::string_view, 25> NicknameGenerator::part2{
    "Legend", "Shark",  "Souls",  "Bear",  "Human", "Bald",   "Sam",   "Rusty", "Charlie",
    "King",   "Gamepad", "Balloon", "Fire", "Fish",  "Fidget", "Peach", "Lemon", "Bottle",
    "Mouse",  "Pins",   "Sun",    "Beach", "Cigar", "Calder", "Demon"};

const std::array<std::string_view, 3> NicknameGenerator::separators{"", " ", "_"};

// Repeated entries act as weights: six empty ones in seven.
const std::array<std::string_view, 7> NicknameGenerator::prefixes{"", "", "", "", "", "", "The"};

// "_nbr" is a marker that Generate replaces with a number; two entries in eight make it one time
// in four.
const std::array<std::string_view, 8> NicknameGenerator::suffixes{"", "", "", "", "", "", "_nbr", "_nbr"};

std::string NicknameGenerator::Generate() {
    const std::string prefix = Pick(prefixes);
    std::string adjective;
    std::string separator;
    if (Engine::Random::value() > 0.25f) {
        adjective = ChooseCase(Pick(part1));
        // Drawn only along with an adjective, so a name without one cannot start with a stray
        // separator.
        separator = Pick(separators);
    }
    const std::string noun = ChooseCase(Pick(part2));
    std::string suffix = Pick(suffixes);
    if (suffix == "_nbr") suffix = std::to_string(Engine::Random::Range(0, 1000));
    return prefix + adjective + separator + noun + suffix;
}

std::string NicknameGenerator::GenerateForInstall() {
    // The state must be saved before InitState overwrites it and restored after the last draw.
    const Engine::Random::State engineDraws = Engine::Random::state();
    Engine::Random::InitState(InstallSeed::Current());
    std::string nickname = Generate();
    Engine::Random::SetState(engineDraws);
    return nickname;
}

std::string NicknameGenerator::ChooseCase(std::string_view text) { return InCase(text, Utils::RandomElement<CASE>()); }

std::string NicknameGenerator::InCase(std::string_view text, CASE style) {
    switch (style) {
        case CASE::camelCase: return ToCamelCase(text);
        case CASE::lower: return Match::InvariantCase::Lower(text);
        case CASE::CAPS: return Match::InvariantCase::Upper(text);
        case CASE::TitleCase: return Match::InvariantCase::Title(text);
        case CASE::rAndOMcaSe: break;
    }
    // Also reached by a value outside the enumeration.
    return RandomCase(text);
}

std::string NicknameGenerator::ToCamelCase(std::string_view text) { return Match::InvariantCase::Camel(text); }

// Takes one engine draw whatever the text's length. The seed stays between 1 and 2147483646,
// within the non-zero states of minstd_rand.
std::string NicknameGenerator::RandomCase(std::string_view text) {
    // A fresh generator for each text, seeded from the engine's generator.
    std::minstd_rand generator(static_cast<std::uint32_t>(Engine::Random::Range(1, 0x7FFFFFFF)));
    std::string result(text);
    for (char& c : result) {
        if ((generator() & 1u) != 0) continue;
        // Only A to Z are lowered; everything else goes to ToUpper.
        c = c >= 'A' && c <= 'Z' ? Match::InvariantCase::ToLower(c) : Match::InvariantCase::ToUpper(c);
    }
    return result;
}

}  // namespace Game
