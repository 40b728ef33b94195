/*
 * Turns the old profile's JSON text into a record, all or nothing. FromJson parses the text, reads
 * the plain members, then the two keyed objects and the list of tutorials, while a single reader
 * remembers whether a member was bad. The caller gets either a filled record or none with a
 * reason.
 */
#include "game/progression/SaveDataOld.h"

#include <charconv>

#include <nlohmann/json.hpp>

#include "game/common/ClientJsonReader.h"

namespace Game {

namespace {

using Json = nlohmann::json;

// Takes a key only when the whole text is a decimal 32-bit integer: "12" gives 12, while "12a"
// stops before the end, "" has no digits and "3000000000" is out of range.
bool ReadKey(const std::string& text, std::int32_t& key) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, key);
    return ec == std::errc() && ptr == end && !text.empty();
}

}  // namespace

std::optional<SaveDataOld> SaveDataOld::FromJson(std::string_view text, std::string* error) {
    // With exceptions turned off, a syntax error comes back as a discarded value, hence the test
    // for it before anything is read.
    const Json root = Json::parse(text, nullptr, false);
    auto fail = [&](const std::string& why) -> std::optional<SaveDataOld> {
        if (error) *error = why;
        return std::nullopt;
    };
    if (root.is_discarded()) return fail("not JSON");
    if (!root.is_object()) return fail("not an object");
    ClientJsonReader r;
    SaveDataOld old;
    old.pseudo = r.Text(root, "pseudo", "");
    old.totalFrags = r.Int(root, "totalFrags", "");
    old.trophies = r.Int(root, "trophies", "");
    old.maxTrophies = r.Int(root, "maxTrophies", "");
    old.coins = r.Int(root, "coins", "");
    old.numberOfGames = r.Int(root, "numberOfGames", "");
    old.victories = r.Int(root, "victories", "");
    old.defeats = r.Int(root, "defeats", "");
    old.token_Small = r.Int(root, "token_Small", "");
    old.token_Big = r.Int(root, "token_Big", "");
    old.selectedCharacter = r.Text(root, "selectedCharacter", "");
    old.unlockedCharacter = r.Text(root, "unlockedCharacter", "");
    if (const Json* rewards = r.Object(root, "trophyRoadRewardUnlocked", "")) {
        for (const auto& [key, value] : rewards->items()) {
            std::int32_t section = 0;
            // The key is checked before the null test, so {"x": null} makes the text unreadable
            // while {"3": null} is merely skipped.
            if (!ReadKey(key, section)) r.Fail("trophyRoadRewardUnlocked." + key, "not a section number");
            if (value.is_null()) continue;
            const bool flag = r.Flag(*rewards, key, "trophyRoadRewardUnlocked");
            if (r.Failed()) break;
            old.trophyRoadRewardUnlocked.emplace_back(section, flag);
        }
    }
    if (const Json* characters = r.Object(root, "charactersData", "")) {
        for (const auto& [key, value] : characters->items()) {
            if (value.is_null()) continue;
            const std::string path = "charactersData." + key;
            if (!value.is_object()) r.Fail(path, "expected an object");
            CharacterSaveDataOld record;
            record.unlocked = r.Flag(value, "unlocked", path);
            record.level = r.Int(value, "level", path);
            record.tokens = r.Int(value, "tokens", path);
            // Tested before the record is stored, so a character with a bad member never enters
            // the list.
            if (r.Failed()) break;
            old.charactersData.emplace_back(key, record);
        }
    }
    // The contains test has to come first: operator[] on a const object requires that the key
    // exists.
    if (root.contains("validatedTutos") && !root["validatedTutos"].is_null()) {
        const Json& tutos = root["validatedTutos"];
        if (!tutos.is_array()) r.Fail("validatedTutos", "expected an array");
        // The failure test in the condition keeps a value that is no array from being indexed; it
        // also skips the list after an earlier fault.
        for (std::size_t i = 0; !r.Failed() && i < tutos.size(); ++i) {
            if (!tutos[i].is_string()) {
                r.Fail("validatedTutos[" + std::to_string(i) + "]", "expected a string");
                break;
            }
            old.validatedTutos.push_back(tutos[i].get<std::string>());
        }
    }
    if (r.Failed()) return fail(*r.Error());
    return old;
}

}  // namespace Game
