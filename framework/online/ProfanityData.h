#pragma once
// The result of a profanity check, made by the device's filter and answered by the backend's
// check: the input text, its readable form, whether anything was found, and the banned words
// and expressions found (each list absent when none was found).
//
// MessagePack map with the keys "text", "readableText", "blacklisted", "wordsFound",
// "expressionsFound", in that order; JSON with the same names, read with the JSON library's
// defaults (absent members keep their defaults, a null list is absent).

#include <optional>
#include <string>
#include <vector>

#include "framework/data/KeyedRecordFormatter.h"
#include "framework/online/BannedWord.h"
#include "framework/util/JsonUtils.h"

namespace Framework::Online {

struct ProfanityData {
    std::string text;
    std::string readableText;
    bool blacklisted = false;
    std::optional<std::vector<BannedWord>> wordsFound;
    std::optional<std::vector<BannedWord>> expressionsFound;

    static auto MessagePackKeys() {
        return MessagePackObject(Key("text", &ProfanityData::text), Key("readableText", &ProfanityData::readableText),
                                 Key("blacklisted", &ProfanityData::blacklisted),
                                 Key("wordsFound", &ProfanityData::wordsFound),
                                 Key("expressionsFound", &ProfanityData::expressionsFound));
    }

    // "text: {0}\nreadableText: {1}\nblacklisted: {2}\nwordsFound: {3}\nexpressionsFound: {4}",
    // each list as the text forms of its entries joined by ", ", "null" when absent.
    std::string ToString() const;
};

void from_json(const Json& json, ProfanityData& data);

}  // namespace Framework::Online
