#include "framework/assets/patch/PatchVersionProvider.h"

#include <memory>
#include <optional>
#include <utility>

#include "core/Log.h"
#include "core/Loom.h"
#include "framework/app/AppVersion.h"
#include "framework/assets/patch/PatchConstants.h"
#include "platform/base/Parse.h"
#include "platform/engine/Waits.h"
#include "platform/engine/WebRequest.h"

namespace Framework::Patch {

std::string PatchVersionProvider::versionCategory = "patch-Cellblock1";
std::string PatchVersionProvider::BlobStorageUrl;

namespace {

constexpr long NotFound = 404;

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) text += '\n';
        text += lines[i];
    }
    return text;
}

}  // namespace

std::string PatchVersionProvider::VersionBlobName(const PackageInfo& package, const std::string& platformName) {
    const std::string name = package.Name.value_or(std::string());
    if (package.generation < 0) return "patch/versions/" + versionCategory + "/" + platformName + "/" + name;
    return "patch/versions/g" + std::to_string(package.generation) + "/" + platformName + "/" + name;
}

void PatchVersionProvider::GetVersionNumber(std::vector<PackageInfo> packages, Callback callback) {
    Loom* loom = Loom::Current();
    if (!loom) {
        Log::ErrorCategory(PatchConstants::LogCategory, "FindVersionNumber cannot run without the main-thread dispatcher");
        if (callback) callback(VersionMap());
        return;
    }
    loom->StartCoroutine(FindVersionNumber(std::move(packages), std::move(callback)));
}

Engine::Routine PatchVersionProvider::FindVersionNumber(std::vector<PackageInfo> packages, Callback callback) {
    Engine::WaitForSeconds timer(1);
    while (BlobStorageUrl.empty()) co_await timer;

    const std::string platform = AppVersion::RuntimePlatform();
    std::vector<std::string> names;
    names.reserve(packages.size());
    for (const PackageInfo& package : packages) names.push_back(VersionBlobName(package, platform));
    Log::TraceCategory(PatchConstants::LogCategory, "FindVersionNumber for {0} package(s):\n{1}", names.size(), Joined(names));

    std::vector<std::shared_ptr<Engine::WebRequest>> requests;
    requests.reserve(names.size());
    for (const std::string& name : names) {
        requests.push_back(Engine::WebRequest::Get(BlobStorageUrl + "/raw/" + name));
        requests.back()->SendWebRequest();
    }
    co_await Engine::WaitUntil([&requests] {
        for (const auto& request : requests)
            if (!request->isDone()) return false;
        return true;
    });

    VersionMap versions;
    std::vector<std::string> report;
    std::size_t returned = 0;
    for (std::size_t i = 0; i < requests.size(); ++i) {
        const Engine::WebRequest& request = *requests[i];
        if (request.HasError()) {
            // A blob the storage does not hold is left out, as a batch answer leaves it out;
            // any other failure fails the lookup.
            if (request.responseCode() == NotFound) continue;
            Log::TraceCategory(PatchConstants::LogCategory, "FindVersionNumber failed for {0}: {1}", names[i], request.error());
            if (callback) callback(VersionMap());
            co_return;
        }
        ++returned;
        if (request.data().empty()) {
            report.push_back(names[i] + " - No content");
            continue;
        }
        const std::string text = request.text();
        const std::optional<std::int32_t> version = Base::TryParseInteger<std::int32_t>(text, Base::Culture::Invariant());
        if (version) versions[packages[i].Name.value_or(std::string())] = *version;
        report.push_back(names[i] + " - '" + text + "' - " + std::to_string(version.value_or(0)));
    }
    Log::TraceCategory(PatchConstants::LogCategory, "FindVersionNumber results for {0} package(s):\n{1}", returned, Joined(report));
    if (callback) callback(versions);
}

}  // namespace Framework::Patch
