/*
 * Supplies the names shown for a player and the word lists they are built from. A player's name is
 * looked up in the saved record first, and a number drawn for this run stands in when there is no
 * record or it has no name. The lists are function-local statics, built on first use and returned
 * by reference.
 */
#include <string>
#include <vector>

#include "framework/online/IdentityService.h"
#include "framework/user/QRUser.h"
#include "framework/user/QRUserData.h"
#include "platform/engine/Random.h"

namespace Framework::User {

const std::vector<std::string>& QRUser::allSocialInterfaceNames() {
    using Online::IdentityService;
    static const std::vector<std::string> names = {IdentityService::DEVICE, IdentityService::FACEBOOK,
                                                   IdentityService::GAMECENTER, IdentityService::GOOGLE};
    return names;
}

// Drawn on the first call and then kept until the process ends, so repeated calls show the same
// seven-digit name; it is not saved.
const std::string& QRUser::DefaultPlayerName() {
    static const std::string name = std::to_string(Engine::Random::Range(1000000, 9999999));
    return name;
}

// The space at the end of some words is part of the result: "Dr. " and "Fox" give "Dr. Fox", while
// "Fat" and "Fox" give "FatFox".
const std::vector<std::string>& QRUser::firstName() {
    static const std::vector<std::string> words = {
        "Fat",   "Grand",  "Quick",  "Kid",    "Demon", "Angel",    "Lit",      "Turbo", "Agile",
        "Soft",  "Slick",  "Twisted", "Legend", "Alpha", "Double",   "Mista",    "Shaggy", "Sour",
        "Salty", "BestOf", "Immortal", "Duck",  "ASAP",  "50",       "Slim",     "Dr. ",  "Pr. ",
        "EZ",    "Captain", "Go",    "Pleasure", "Lady ", "Miss ",  "Queen ",   "Lil "};
    return words;
}

const std::vector<std::string>& QRUser::secondName() {
    // "President" twice: it is drawn twice as often.
    static const std::vector<std::string> words = {
        "Lolita", "Rapper",    "Kiter",   "Fragger",   "Fox",     "Gear",   "Dog",      "Cat",
        "Tornado", "Shark",    "Pirate",  "Animal",    "Apache",  "Person", "FromSpace", "JackPot",
        "President", "WasntMe", "Sofa",   "President", "Crepes",  "Sushi",  "HotDog",   "Calder",
        "Sunset", "Stop",      "InDaHood", "Shorty"};
    return words;
}

// Passing size() as the upper bound relies on Range leaving that bound out for integers.
std::string QRUser::GetRandomName() {
    const auto& first = firstName();
    const auto& second = secondName();
    return first[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<std::int32_t>(first.size())))] +
           second[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<std::int32_t>(second.size())))];
}

std::shared_ptr<QRUserData> QRUser::UserData() { return QRUserData::Instance(); }

std::string QRUser::GetPlayerName() {
    if (const auto record = UserData()) {
        std::string name = record->GetPlayerName();
        if (!name.empty()) return name;
    }
    return DefaultPlayerName();
}

// Without a record the name is dropped silently.
void QRUser::SetCustomName(const std::string& customName) {
    if (const auto record = UserData()) record->SetCustomName(customName);
}

}  // namespace Framework::User
