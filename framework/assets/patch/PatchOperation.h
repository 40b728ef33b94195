#pragma once
// The processing of one package within one update: the versions, the fetched manifest, the
// running download and the outcome. The first status and the first detail written win for
// the life of the operation.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "framework/assets/download/DownloadResult.h"
#include "framework/assets/patch/PackageInfo.h"
#include "framework/assets/patch/PatchManifest.h"
#include "framework/assets/patch/PatchOperationStatus.h"

namespace Framework::Patch {

class PatchOperation {
public:
    // CurrentVersion := the package's installed version.
    explicit PatchOperation(std::shared_ptr<PackageInfo> package);

    PatchOperationStatus Status() const { return _status; }
    void SetStatus(PatchOperationStatus value) { UpdateAndFreeze(value, _status, _statusFreezed); }
    PatchOperationDetail StatusDetail() const { return _statusDetail; }
    void SetStatusDetail(PatchOperationDetail value) { UpdateAndFreeze(value, _statusDetail, _statusDetailFreezed); }

    // The package's name; empty without a package.
    std::string Id() const;

    // From the operation's download: Cancel/DownloadCanceled when it was cancelled, else
    // Failed/DownloadError with ErrorMessage listing every file when a file failed. Nothing
    // without a download.
    void UpdateStatus();

    // The analytics properties of the operation.
    void FillMap(std::map<std::string, std::string>& map) const;

    std::optional<PatchManifest> Manifest;
    std::int32_t CurrentVersion = 0;
    std::int32_t NewVersion = 0;
    std::optional<std::string> ErrorMessage;
    // The operation's current download (manifest, then files); valid until its finished
    // callback returns, cleared then.
    Download::DownloadResult* Result = nullptr;
    std::shared_ptr<PackageInfo> Package;

private:
    template <class T>
    static void UpdateAndFreeze(T value, T& destination, bool& freezed) {
        if (freezed) return;
        destination = value;
        freezed = true;
    }

    PatchOperationStatus _status = PatchOperationStatus::Success;
    bool _statusFreezed = false;
    PatchOperationDetail _statusDetail = PatchOperationDetail::None;
    bool _statusDetailFreezed = false;
};

}  // namespace Framework::Patch
