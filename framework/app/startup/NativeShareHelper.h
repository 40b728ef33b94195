#pragma once
// Share requests, handed to the makers' main activity ("ShareMedia" with subject, body, file
// paths or null, MIME type and chooser title), which opens the system's share sheet. Errors
// of the bridge to Android classes reach the caller; without an activity nothing is shared
// and the error is logged. Main thread only.

#include <optional>
#include <string>
#include <vector>

namespace Framework {

class NativeShareHelper {
public:
    static void ShareUrl(const std::string& subject, const std::string& url, const std::string& chooserText);
    // The text as body, no files, "text/plain".
    static void ShareText(const std::string& subject, const std::string& text, const std::string& chooserText);
    // An empty body and the one file.
    static void ShareFile(const std::string& subject, const std::string& filePath, const std::string& mimeType,
                          const std::string& chooserText);
    // Looks the activity up afresh.
    static void ShareAndroid(const std::string& subject, const std::string& body,
                             const std::optional<std::vector<std::string>>& filePaths, const std::string& mimeType,
                             const std::string& chooserText);
};

}  // namespace Framework
