#include "framework/online/ProfanityData.h"

#include "core/util/ExtensionsLinq.h"
#include "framework/online/internal/JsonMember.h"
#include "platform/base/Exception.h"
#include "platform/base/Format.h"

namespace Framework::Online {

namespace {

std::string TextOrEmpty(const Json& json, const char* name) {
    const Json* found = Internal::Member(json, name);
    return found != nullptr ? found->get<std::string>() : std::string();
}

std::optional<std::vector<BannedWord>> ListOf(const Json& json, const char* name) {
    const Json* found = Internal::Member(json, name);
    if (found == nullptr) return std::nullopt;
    return found->get<std::vector<BannedWord>>();
}

std::string ListText(const std::optional<std::vector<BannedWord>>& list) {
    if (!list) return "null";
    return ExtensionsLinq::AggregateAuto(*list, ", ").value_or("");
}

}  // namespace

void from_json(const Json& json, BannedWord& word) {
    if (!json.is_object()) throw Base::FormatException("A banned word is not a JSON object.");
    word.value = TextOrEmpty(json, "value");
    if (const Json* found = Internal::Member(json, "index")) word.index = found->get<std::int32_t>();
}

void from_json(const Json& json, ProfanityData& data) {
    if (!json.is_object()) throw Base::FormatException("The profanity answer is not a JSON object.");
    data.text = TextOrEmpty(json, "text");
    data.readableText = TextOrEmpty(json, "readableText");
    if (const Json* found = Internal::Member(json, "blacklisted")) data.blacklisted = found->get<bool>();
    data.wordsFound = ListOf(json, "wordsFound");
    data.expressionsFound = ListOf(json, "expressionsFound");
}

std::string ProfanityData::ToString() const {
    return Base::FormatV("text: {0}\nreadableText: {1}\nblacklisted: {2}\nwordsFound: {3}\nexpressionsFound: {4}", text,
                         readableText, blacklisted, ListText(wordsFound), ListText(expressionsFound));
}

}  // namespace Framework::Online
