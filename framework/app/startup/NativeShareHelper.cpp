/*
 * Turns each kind of share request into one "ShareMedia" call on the main Android activity:
 * ShareUrl goes through ShareText, and ShareText and ShareFile both end in ShareAndroid.
 */
#include "framework/app/startup/NativeShareHelper.h"

#include "core/Log.h"
#include "framework/app/startup/VarnokAndroidActivity.h"

namespace Framework {

using Engine::Android::JavaValue;

void NativeShareHelper::ShareUrl(const std::string& subject, const std::string& url, const std::string& chooserText) {
    // A link is shared as plain text, without a check of its form.
    ShareText(subject, url, chooserText);
}

void NativeShareHelper::ShareText(const std::string& subject, const std::string& text, const std::string& chooserText) {
    ShareAndroid(subject, text, std::nullopt, "text/plain", chooserText);
}

void NativeShareHelper::ShareFile(const std::string& subject, const std::string& filePath, const std::string& mimeType,
                                  const std::string& chooserText) {
    ShareAndroid(subject, "", std::vector<std::string>{filePath}, mimeType, chooserText);
}

void NativeShareHelper::ShareAndroid(const std::string& subject, const std::string& body,
                                     const std::optional<std::vector<std::string>>& filePaths, const std::string& mimeType,
                                     const std::string& chooserText) {
    const auto activity = VarnokAndroidActivity::GetActivity();
    if (!activity) {
        Log::ErrorCategory("NativeShareHelper", "Cannot share without the main activity");
        return;
    }
    // No list becomes a default JavaValue, while a list without entries is still passed as a list,
    // so the Java side can tell them apart.
    const JavaValue files = filePaths ? JavaValue(*filePaths) : JavaValue();
    // The order of the arguments is the contract with the Java method.
    activity->Call("ShareMedia", {subject, body, files, mimeType, chooserText});
}

}  // namespace Framework
