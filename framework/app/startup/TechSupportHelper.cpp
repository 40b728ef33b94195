#include "framework/app/startup/TechSupportHelper.h"

#include <filesystem>
#include <utility>

#include "core/Log.h"
#include "core/SystemUpdaterComponent.h"
#include "framework/online/OnlineCore.h"
#include "framework/online/OperationResult.h"
#include "framework/online/StorageMapper.h"
#include "framework/ui/toolkit/elements/QRWElement.h"
#include "platform/base/File.h"
#include "platform/engine/WebRequest.h"

namespace Framework {

namespace {
std::vector<AttachmentFile>& AttachedFiles() {
    static std::vector<AttachmentFile> files;
    return files;
}

std::string CurrentProfileId() {
    const Online::OnlineCore* core = Online::OnlineCore::Instance();
    return core != nullptr ? core->ProfileId : std::string();
}

// Calls the caller's end function once, when the upload ends in any way (the routine's frame
// is destroyed then).
class EndCall {
public:
    EndCall(std::shared_ptr<QuorWin::QRWElement> caller, std::string name) : _caller(std::move(caller)), _name(std::move(name)) {}
    EndCall(const EndCall&) = delete;
    EndCall& operator=(const EndCall&) = delete;
    ~EndCall() {
        if (!_caller) return;
        try {
            _caller->CallFunction(_name);
        } catch (const std::exception& e) {
            Log::ExceptionCategory(TechSupportHelper::LogId, e, "The end function {0} failed", _name);
        }
    }

private:
    std::shared_ptr<QuorWin::QRWElement> _caller;
    std::string _name;
};

Engine::Routine Upload(std::shared_ptr<QuorWin::QRWElement> caller, std::string endCallBackName) {
    const EndCall end(std::move(caller), std::move(endCallBackName));
    const std::vector<AttachmentFile> files = AttachedFiles();
    Log::TraceCategory(TechSupportHelper::LogId, "Putting {0} blobs on player's profile id: {1}",
                       static_cast<std::int64_t>(files.size()), CurrentProfileId());
    for (const AttachmentFile& file : files) {
        Online::OperationResult<Online::Blob> result;
        Log::TraceCategory(TechSupportHelper::LogId, "uploading blob...{0}", file.name);
        std::optional<Online::Blob> blob = file.GetBlob();
        if (!blob) {
            Log::ErrorCategory(TechSupportHelper::LogId, "Could not read {0}; the remaining files are not sent", file.path);
            co_return;
        }
        if (Online::IFileStorage* storage = Online::StorageMapper::GetStorage(Online::StorageDurability::Medium))
            co_await storage->PutPlayerBlob(std::move(*blob), &result);
        if (!result.Successful()) Log::ErrorCategory(TechSupportHelper::LogId, "failed to upload blob");
    }
}
}  // namespace

std::optional<Online::Blob> AttachmentFile::GetBlob() const {
    std::optional<std::vector<std::uint8_t>> bytes = Base::File::ReadAllBytes(path);
    if (!bytes) return std::nullopt;
    Online::Blob blob;
    blob.Name = CurrentProfileId() + "/" + name;
    blob.ContentType = contentType;
    blob.Content = std::move(*bytes);
    return blob;
}

void TechSupportHelper::SetAsAttachFile(const std::string& filePath, const std::string& contentType) {
    AttachedFiles().push_back({std::filesystem::path(filePath).filename().string(), filePath, contentType});
}

const std::vector<AttachmentFile>& TechSupportHelper::attachedFiles() { return AttachedFiles(); }

void TechSupportHelper::SendRelevantFilesToStorage(std::shared_ptr<QuorWin::QRWElement> caller, const std::string& endCallBackName) {
    SystemUpdaterComponent* updater = SystemUpdaterComponent::Instance();
    if (updater == nullptr) {
        Log::ErrorCategory(LogId, "Cannot upload the support files without the update loop");
        const EndCall end(std::move(caller), endCallBackName);
        return;
    }
    updater->StartCoroutine(Upload(std::move(caller), endCallBackName));
}

std::string TechSupportHelper::MyEscapeURL(const std::string& url) {
    std::string escaped = Engine::WebRequest::EscapeURL(url);
    for (auto at = escaped.find('+'); at != std::string::npos; at = escaped.find('+', at)) escaped.replace(at, 1, "%20");
    return escaped;
}

}  // namespace Framework
