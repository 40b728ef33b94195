/*
 * Looks up package versions by turning each package into a blob name, fetching all the blobs in
 * one batch and parsing their contents as integers. GetVersionNumber hands the work to the
 * main-thread dispatcher, where FindVersionNumber waits for the storage service, runs the request
 * and calls the callback. The list of blob names runs parallel to the list of packages, and that
 * shared index leads from an answered blob back to its package.
 */
#include "framework/assets/patch/PatchVersionProvider.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "core/Log.h"
#include "core/Loom.h"
#include "core/util/StringHelper.h"
#include "framework/app/AppVersion.h"
#include "framework/assets/patch/PatchConstants.h"
#include "framework/online/BlobStorage.h"
#include "framework/online/StorageMapper.h"
#include "platform/base/Parse.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Waits.h"

namespace Framework::Patch {

std::string PatchVersionProvider::versionCategory = "patch-Cellblock1";

std::string PatchVersionProvider::VersionBlobName(const PackageInfo& package, const std::string& platformName) {
    const std::string name = package.Name.value_or(std::string());
    // A negative generation selects the path by versionCategory; from 0 on the category plays no
    // part, so generation 3 gives "patch/versions/g3/" followed by platform and name.
    if (package.generation < 0) return "patch/versions/" + versionCategory + "/" + platformName + "/" + name;
    return "patch/versions/g" + std::to_string(package.generation) + "/" + platformName + "/" + name;
}

void PatchVersionProvider::GetVersionNumber(std::vector<PackageInfo> packages, Callback callback) {
    Loom* loom = Loom::Current();
    if (!loom) {
        Log::ErrorCategory(PatchConstants::LogCategory, "FindVersionNumber cannot run without the main-thread dispatcher");
        // Without a dispatcher the callback runs inside this call, with an empty map, so a caller
        // must be ready for it before GetVersionNumber returns.
        if (callback) callback(VersionMap());
        return;
    }
    loom->StartCoroutine(FindVersionNumber(std::move(packages), std::move(callback)));
}

// The parameters are taken by value because the coroutine goes on after its caller has returned;
// references could dangle after the first wait.
Engine::Routine PatchVersionProvider::FindVersionNumber(std::vector<PackageInfo> packages, Callback callback) {
    Engine::WaitForSeconds timer(1);
    while (!Online::ServiceComponent<Online::BlobStorage>::Available()) co_await timer;

    const std::string platform = AppVersion::RuntimePlatform();
    std::vector<std::string> names;
    names.reserve(packages.size());
    // Keep the order of the packages: the index of a name is used below as the index of its
    // package.
    for (const PackageInfo& package : packages) names.push_back(VersionBlobName(package, platform));
    Log::TraceCategory(PatchConstants::LogCategory, "FindVersionNumber for {0} package(s):\n{1}", names.size(), StringHelper::Join(names, "\n"));

    Online::BatchOperationResult<Online::Blob> batch;
    Online::IFileStorage* storage = Online::StorageMapper::GetStorage(Online::StorageDurability::Best);
    if (auto* host = dynamic_cast<Engine::Behaviour*>(storage)) {
        // The request runs as the storage's own routine, so it ends with the storage: a storage
        // destroyed while the answer is on its way (a scene change) is never resumed, and the
        // lookup ends with no versions. The request also ends with this routine, since it
        // writes into `batch`.
        struct StopWithCaller {
            // A handle and not a raw pointer, because the storage may be destroyed before this
            // guard is; Get is tested for null before the request is stopped.
            Engine::Handle<Engine::Behaviour> host;
            Engine::RoutineHandle request;
            ~StopWithCaller() {
                if (Engine::Behaviour* alive = host.Get()) alive->StopCoroutine(request);
            }
        } guard{Engine::Handle<Engine::Behaviour>(host), host->StartCoroutine(storage->GetBatch(names, &batch))};
        co_await Engine::WaitUntil([&] { return !guard.request.IsRunning(); });
    } else if (storage) {
        co_await storage->GetBatch(names, &batch);
    }
    if (!batch.Successful() || !batch.HasData()) {
        if (callback) callback(VersionMap());
        co_return;
    }

    VersionMap versions;
    std::vector<std::string> report;
    for (const Online::Blob& blob : *batch.Data) {
        const std::string& blobName = blob.Name;
        // An empty blob leaves its package out of the map, which callers can tell apart from a
        // version of 0.
        if (!blob.Content || blob.Content->empty()) {
            report.push_back(blobName + " - No content");
            continue;
        }
        const auto requested = std::find(names.begin(), names.end(), blobName);
        if (requested == names.end()) {
            report.push_back(blobName + " - Unexpected, could not an associated requestedName");
            continue;
        }
        const std::string text(blob.Content->begin(), blob.Content->end());
        const std::optional<std::int32_t> version = Base::TryParseInteger<std::int32_t>(text, Base::Culture::Invariant());
        // The result is keyed by package name and not by blob name, so if one name is asked for
        // under two generations, the blob that comes later in the batch wins.
        if (version) versions[packages[requested - names.begin()].Name.value_or(std::string())] = *version;
        // The 0 shown for an unreadable number appears in the trace only; the map gets no entry
        // for it.
        report.push_back(blobName + " - '" + text + "' - " + std::to_string(version.value_or(0)));
    }
    Log::TraceCategory(PatchConstants::LogCategory, "FindVersionNumber results for {0} package(s):\n{1}", batch.Data->size(),
                       StringHelper::Join(report, "\n"));
    if (callback) callback(versions);
}

}  // namespace Framework::Patch
