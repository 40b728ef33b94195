/*
 * Answers two independent word checks from data that the setters keep in the store as JSON text.
 * The GET route takes a text from the query and masks the listed words in it. The POST route masks
 * nothing: it returns a preset answer if one is kept, else echoes the text as not blacklisted.
 * Both read the store on each request, so a changed list or answer applies at once.
 */
#include "platform/backend/ProfanityRoutes.h"

#include <optional>
#include <string_view>

#include "platform/backend/BackendServer.h"
#include "platform/base/PercentCoding.h"
#include "platform/base/Utf16.h"

namespace Backend {

namespace {

constexpr const char* kWordsKey = "profanity/words";
constexpr const char* kAnswerKey = "profanity/blacklisted-answer";

// The decoded value of the query's key (the first of that name); "" when absent.
std::string QueryValue(std::string_view query, std::string_view key) {
    // Splits at "&" before decoding, so an encoded "&" inside a value does not end it. For
    // "a=1&text=hi%20you" and the key "text", the first pair is dropped and the second gives "hi
    // you".
    while (!query.empty()) {
        const std::size_t end = query.find('&');
        const std::string_view pair = query.substr(0, end);
        const std::size_t equals = pair.find('=');
        // Without "=" the whole pair is the name, so a bare "text" matches and gives an empty
        // value.
        if (pair.substr(0, equals) == key)
            return equals == std::string_view::npos ? std::string() : Base::PercentCoding::Decode(pair.substr(equals + 1));
        // Needed before the step below: npos + 1 wraps to 0, which would remove nothing and loop
        // forever.
        if (end == std::string_view::npos) break;
        query.remove_prefix(end + 1);
    }
    return {};
}

// Words apply in list order, each to the result of the one before. With "ab" ahead of "abc", the
// text "abc" becomes "**c" and the second word no longer matches.
std::string Mask(std::string text, const std::vector<std::string>& words) {
    for (const std::string& word : words) {
        // An empty word would match at the same position without end.
        if (word.empty()) continue;
        const std::string stars(Base::Utf16::Length(word), '*');
        // The stars can be fewer than the word's bytes, so the search resumes after the stars and
        // not after the word's size. This also keeps a word made of "*" from matching its own
        // replacement.
        for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + stars.size()))
            text.replace(at, word.size(), stars);
    }
    return text;
}

}  // namespace

void SetProfanityWords(Store& store, const std::vector<std::string>& words) { store.Put(kWordsKey, nlohmann::json(words).dump()); }

// Stored without a check of its shape; the POST route sends it back as it is.
void SetBlacklistedWordsAnswer(Store& store, const nlohmann::json& answer) { store.Put(kAnswerKey, answer.dump()); }

void AddProfanityRoutes(BackendServer& server) {
    server.Route(
        "GET", "/service/plain",
        [](const Call& call) {
            const std::optional<std::string> kept = call.store.Get(kWordsKey);
            const std::vector<std::string> words =
                kept ? nlohmann::json::parse(*kept).get<std::vector<std::string>>() : std::vector<std::string>{};
            return Reply::Text(Mask(QueryValue(call.request.query, "text"), words));
        },
        RouteOptions{false, false});
    server.Route("POST", "/[A-Za-z0-9]+-zrt-blacklisted-words", [](const Call& call) {
        // A kept answer wins whatever the body says, even if the body is not an object.
        if (const std::optional<std::string> kept = call.store.Get(kAnswerKey)) return Reply::Json(nlohmann::json::parse(*kept));
        // value() throws on anything but an object, so other bodies are read as an empty text.
        const std::string text = call.body.is_object() ? call.body.value("text", std::string()) : std::string();
        return Reply::Json({{"text", text}, {"readableText", text}, {"blacklisted", false}});
    }, RouteOptions::Unchecked());
}

}  // namespace Backend
