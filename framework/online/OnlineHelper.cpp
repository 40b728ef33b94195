#include "framework/online/OnlineHelper.h"

#include <memory>
#include <utility>

#include "core/Log.h"
#include "core/Loom.h"
#include "framework/online/OnlineConstants.h"
#include "platform/base/HttpWebRequest.h"
#include "platform/base/PercentCoding.h"

namespace Framework::Online {

namespace {

constexpr std::string_view kHelperCategory = "Online";

// Runs on the main thread: a failed check is logged and gives the input, never "clean".
void Deliver(const std::string& input, const Base::HttpWebResponse& response, const OnlineHelper::FilterCallback& callback) {
    if (response.StatusCode != 200) {
        const std::string reason = response.HasResponse() ? "status " + std::to_string(response.StatusCode) : response.Error;
        Log::WarningCategory(kHelperCategory, "FilterText: the profanity service gave no filtered text ({0})", reason);
        if (callback) callback(false, input);
        return;
    }
    if (callback) callback(response.Body == input, response.Body);
}

}  // namespace

bool OnlineHelper::FilterText(const std::string& inputText, FilterCallback onResultReceived) {
    if (inputText.empty()) {
        if (onResultReceived) onResultReceived(true, "");
        return true;
    }
    Base::HttpWebRequest request(ProfanityServiceAddress + std::string(OnlineConstants::ProfanityServicePath) +
                                 "?text=" + Base::PercentCoding::Encode(inputText));
    request.Timeout = FilterTextTimeoutSeconds * 1000;
    // The answer comes back through the main-thread queue, which needs the Loom: make sure
    // one exists while still on the main thread.
    Loom::Current();
    auto callback = std::make_shared<FilterCallback>(std::move(onResultReceived));
    request.BeginGetResponse([inputText, callback](const Base::HttpWebResponse& response) {
        Loom::QueueOnMainThread([inputText, callback, response] { Deliver(inputText, response, *callback); });
    });
    return true;
}

}  // namespace Framework::Online
