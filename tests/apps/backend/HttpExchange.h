#pragma once
// One HTTP exchange with libcurl, as a client of cellblock-backend would make it: any method,
// headers and body, trusting only the certificate file given.

#include <curl/curl.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace BackendAppTests {

struct Answer {
    long status = 0;  // 0 without an answer
    std::string body;
};

inline std::size_t CollectAnswer(char* data, std::size_t size, std::size_t count, void* user) {
    static_cast<std::string*>(user)->append(data, size * count);
    return size * count;
}

// `headers` are "Name: value" lines; a body goes out with any method but GET.
inline Answer Exchange(const std::string& method, const std::string& url, const std::string& caFile,
                       const std::string& body = "", const std::vector<std::string>& headers = {}) {
    CURL* curl = curl_easy_init();
    Answer answer;
    curl_slist* lines = curl_slist_append(nullptr, "Content-Type: application/json");
    for (const std::string& header : headers) lines = curl_slist_append(lines, header.c_str());
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, method.c_str());
    if (method != "GET") {
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.data());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    }
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, lines);
    curl_easy_setopt(curl, CURLOPT_CAINFO, caFile.c_str());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, CollectAnswer);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &answer.body);
    if (curl_easy_perform(curl) == CURLE_OK) curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &answer.status);
    curl_easy_cleanup(curl);
    curl_slist_free_all(lines);
    return answer;
}

// A player registered and logged in on the backend at `base` ("https://host:port").
struct Player {
    std::string id;
    std::string token;  // the API token of its login
    // The identity headers of its requests.
    std::vector<std::string> Headers() const { return {"Authorization: kez " + token, "X-VK-ProfileId: " + id}; }
};

inline Player SignUp(const std::string& base, const std::string& caFile) {
    const nlohmann::json account = nlohmann::json::parse(Exchange("POST", base + "/api/auth/register", caFile, "{}").body)["data"];
    const nlohmann::json login = {{"profileId", account["profileId"]}, {"accountToken", account["accountToken"]}};
    const nlohmann::json issued = nlohmann::json::parse(Exchange("POST", base + "/api/auth/login", caFile, login.dump()).body)["data"];
    return {issued["profileId"].get<std::string>(), issued["apiToken"].get<std::string>()};
}

}  // namespace BackendAppTests
