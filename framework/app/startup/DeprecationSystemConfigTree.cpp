/*
 * Answers the deprecation questions from one flag in onlineTree. Queries read the tree afresh on
 * each call, so replacing or editing it takes effect at once. DeprecateVersion only echoes its
 * arguments through a routine, and the refresh does nothing.
 */
#include "framework/app/startup/DeprecationSystemConfigTree.h"

#include <utility>

#include "core/Log.h"
#include "core/SystemUpdaterComponent.h"
#include "framework/app/AppVersion.h"
#include "framework/app/SystemCore.h"

namespace Framework::DeprecatedVersions {

namespace {

// The parameters are taken by value so that the coroutine frame owns them; a reference to the
// caller's version could dangle once DeprecateVersion has returned.
Engine::Routine AnswerLater(DeprecationSystem::VersionChecked handler, Engine::RuntimePlatform platform, std::string version,
                       bool deprecate) {
    if (handler) handler(platform, version, deprecate);
    co_return;
}

}  // namespace

bool DeprecationSystemConfigTree::IsGameVersionDeprecated() {
    if (!onlineTree) return false;
    return ContainerHelper::GetPathValue<bool>(onlineTree.get(), deprecatedPath, false);
}

bool DeprecationSystemConfigTree::IsVersionDeprecated(Engine::RuntimePlatform platform, const std::string& version) {
    // The tree holds no version, so its flag can speak only for the running build.
    return platform == Engine::Application::platform() && version == AppVersion::VersionName() && IsGameVersionDeprecated();
}

Engine::Routine DeprecationSystemConfigTree::UpdateDeprecationInfoImpl(CheckFinished) { co_return; }

void DeprecationSystemConfigTree::DeprecateVersion(Engine::RuntimePlatform platform, const std::string& version,
                                                   bool deprecate, VersionChecked onCheckFinished) {
    SystemUpdaterComponent* updater = SystemCore::Updater.Get();
    if (updater == nullptr) {
        Log::WarningCategory("DeprecationSystem", "No update loop to answer on");
        return;
    }
    updater->StartCoroutine(AnswerLater(std::move(onCheckFinished), platform, version, deprecate));
}

}  // namespace Framework::DeprecatedVersions
