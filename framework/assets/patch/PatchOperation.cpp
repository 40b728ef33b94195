/*
 * Records how one package's processing ended and flattens it into text properties. UpdateStatus
 * translates the attached download's result through the freezing setters, so an outcome written
 * earlier stands, and FillMap reports whatever was kept.
 */
#include "framework/assets/patch/PatchOperation.h"

#include <utility>

namespace Framework::Patch {

PatchOperation::PatchOperation(std::shared_ptr<PackageInfo> package) : Package(std::move(package)) {
    if (Package) CurrentVersion = Package->Version;
}

std::string PatchOperation::Id() const { return Package && Package->Name ? *Package->Name : std::string(); }

void PatchOperation::UpdateStatus() {
    if (Result == nullptr) return;
    // Cancellation is tested first, so a cancelled download that also has failed files counts as
    // Cancel and leaves ErrorMessage untouched.
    if (Result->Canceled) {
        SetStatus(PatchOperationStatus::Cancel);
        SetStatusDetail(PatchOperationDetail::DownloadCanceled);
        return;
    }
    if (!Result->HasError) return;
    SetStatus(PatchOperationStatus::Failed);
    SetStatusDetail(PatchOperationDetail::DownloadError);
    std::string message;
    for (const auto& file : Result->FileResults()) message += file->Url() + " => " + file->Error + "\n";
    // Unlike the status and the detail, the message is not frozen: it is replaced even when an
    // earlier status stands.
    ErrorMessage = std::move(message);
}

void PatchOperation::FillMap(std::map<std::string, std::string>& map) const {
    map["Id"] = Id();
    map["Status"] = ToString(_status);
    map["Detail"] = ToString(_statusDetail);
    map["CurrentVersion"] = std::to_string(CurrentVersion);
    map["ProviderVersion"] = std::to_string(NewVersion);
    map["ManifestVersion"] = Manifest ? std::to_string(Manifest->Version) : std::string();
    map["ErrorMessage"] = ErrorMessage.value_or(std::string());
}

}  // namespace Framework::Patch
