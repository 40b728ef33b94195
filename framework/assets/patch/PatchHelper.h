#pragma once
// The application's hooks on installed patches (registered by the start-up):
// - OnPatchInstalled, on the patch manager's patchInstalled event: maps the package's
//   downloaded file and every installed asset id to its copy in the persistent data folder;
// - OnGameDataUpdated, for ".qrd" and ".protoqrd" files: reloads their data managers, then
//   tells the game-logic registry;
// - OnUIUpdated, for ".qrw" and ".protoqrw" files: loads the layouts again;
// - OnSoundbankUpdated, for ".bnk" files: tells the sound engines of the package's bank.

#include <string>

#include "framework/assets/patch/PatchInstallInfo.h"

namespace Framework::Patch {

class PatchHelper {
public:
    static void OnPatchInstalled(const PatchInstallInfo& info);
    static void OnGameDataUpdated(const PatchInstallInfo::PairList& pairs, const std::string& packageName);
    static void OnUIUpdated(const PatchInstallInfo::PairList& pairs, const std::string& packageName);
    static void OnSoundbankUpdated(const PatchInstallInfo::PairList& pairs, const std::string& packageName);
};

}  // namespace Framework::Patch
