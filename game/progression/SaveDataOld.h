#pragma once
// The profile of older versions, one JSON object kept in the engine's preferences under
// "saveData". Every member is optional. Read under the old reader's settings: null members
// are ignored (the member keeps its default), unknown members are skipped, and a member of
// another kind than its field (a text for a number, a list for an object, a fraction for an
// integer) makes the text unreadable.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Game {

struct CharacterSaveDataOld {
    bool unlocked = false;
    std::int32_t level = 0;
    std::int32_t tokens = 0;
};

struct SaveDataOld {
    std::optional<std::string> pseudo;
    std::int32_t totalFrags = 0;
    std::int32_t trophies = 0;
    std::int32_t maxTrophies = 0;
    std::int32_t coins = 0;
    std::int32_t numberOfGames = 0;
    std::int32_t victories = 0;
    std::int32_t defeats = 0;
    std::int32_t token_Small = 0;
    std::int32_t token_Big = 0;
    std::optional<std::string> selectedCharacter;
    std::optional<std::string> unlockedCharacter;
    // In the order of the text.
    std::vector<std::pair<std::int32_t, bool>> trophyRoadRewardUnlocked;
    std::vector<std::pair<std::string, CharacterSaveDataOld>> charactersData;
    std::vector<std::string> validatedTutos;

    // The record of the text; none, with the reason in `error`, when the text is not JSON or
    // not of this shape.
    static std::optional<SaveDataOld> FromJson(std::string_view text, std::string* error);
};

}  // namespace Game
