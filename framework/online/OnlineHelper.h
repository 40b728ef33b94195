#pragma once
// Online checks that stand beside the backend: the public plain-text profanity filter.
//
//   OnlineHelper::FilterText(name, [](bool clean, const std::string& filtered) { ... });
//
// FilterText asks the service at ProfanityServiceAddress (a setting, e.g.
// "https://filter.example.com") with a GET of "/service/plain?text=<the text,
// percent-encoded>"; an answer of 200 is the filtered text, and the text is clean when it came
// back unchanged. The answer arrives on a worker thread and the callback runs on the main
// thread (through the main-thread queue, in a later frame). A check that fails, takes longer
// than FilterTextTimeoutSeconds or is answered with another status than 200 is never taken
// for clean: the callback gets (false, the input) and the failure is logged. An empty text
// is clean at once, (true, ""), and nothing is sent. FilterText itself returns true at once.

#include <functional>
#include <string>

namespace Framework::Online {

class OnlineHelper {
public:
    using FilterCallback = std::function<void(bool clean, const std::string& filtered)>;

    // The profanity filter's base address (scheme, host and port, no trailing "/").
    static inline std::string ProfanityServiceAddress;
    static inline int FilterTextTimeoutSeconds = 5;

    static bool FilterText(const std::string& inputText, FilterCallback onResultReceived);
};

}  // namespace Framework::Online
