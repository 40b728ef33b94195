#pragma once
// Files for a technical-support request: registered one by one (never cleared) and uploaded
// unchanged, one after another, to the player's area of the backend file storage, after which
// the calling window's function is called. Main thread only.
//
//   TechSupportHelper::SetAsAttachFile(savePath, "application/json");
//   TechSupportHelper::SendRelevantFilesToStorage(window, "OnSupportFilesSent");
//
// A failed upload is logged and the next file goes on. A file that cannot be read is logged
// and ends the upload there. In every case, also when the routine is stopped early, the
// end function is called once. Two uploads started together send the files twice.

#include <memory>
#include <string>
#include <vector>

#include "framework/app/startup/AttachmentFile.h"

namespace Framework::QuorWin {
class QRWElement;
}

namespace Framework {

class TechSupportHelper {
public:
    static constexpr const char* LogId = "TechSupportHelper";

    // Appends the file (no test for duplicates).
    static void SetAsAttachFile(const std::string& filePath, const std::string& contentType);
    static const std::vector<AttachmentFile>& attachedFiles();
    // Starts the upload on the update loop (without one, the error is logged and the end
    // function is called at once).
    static void SendRelevantFilesToStorage(std::shared_ptr<QuorWin::QRWElement> caller, const std::string& endCallBackName);
    static void SendMail(const std::string& subject, const std::string& introText) { (void)subject, (void)introText; }
    // The engine's URL escaping, with every "+" written "%20".
    static std::string MyEscapeURL(const std::string& url);
};

}  // namespace Framework
