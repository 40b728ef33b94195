#pragma once
// The stand-in's profanity checks, on its route table; add them before the identity routes,
// whose catch-all for cloud functions would answer the function's path first.
//
// - GET "/service/plain?text=<percent-encoded text>": the public plain-text filter. Answers
//   the text (as "text/plain") with every occurrence of each word of the list kept under the
//   store's "profanity/words" (a JSON array of texts, set with SetProfanityWords) replaced by
//   as many "*" as the word has characters; letter case counts. No list: the text unchanged.
//   No identity is checked.
// - POST "/<env>-zrt-blacklisted-words" with a JSON body {"text": ...}: the backend's check.
//   Answers the JSON kept under "profanity/blacklisted-answer" (SetBlacklistedWordsAnswer)
//   when there is one, else a clean answer {"text", "readableText": the text, "blacklisted":
//   false}. It holds no player's data: no identity is checked. Failures are scripted with
//   BackendServer::Script.

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace Backend {

class BackendServer;
class Store;

void AddProfanityRoutes(BackendServer& server);

void SetProfanityWords(Store& store, const std::vector<std::string>& words);
void SetBlacklistedWordsAnswer(Store& store, const nlohmann::json& answer);

}  // namespace Backend
