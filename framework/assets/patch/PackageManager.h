#pragma once
// The game-facing side of downloadable content: the data manager of the package groups. The
// game asks for packages (or groups of them) to be downloaded, follows their status and
// progress, is called back when they are installed, and removes them again; every request
// becomes work for the patch manager.
//
//   PackageManager::Instance()->Require("dlc", [](const std::string& name, bool) { Open(name); });
//
// Callbacks are only ever called with true: an action whose package never installs stays
// waiting. Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/assets/patch/PackageAction.h"
#include "framework/assets/patch/PackageStatus.h"
#include "framework/data/GameDataManager.h"
#include "framework/data/PackageData.h"
#include "framework/data/PackageGroup.h"
#include "framework/data/TypeInstance.h"

namespace Framework::Patch {

class PatchInstallInfo;

class PackageManager : public Data::GameDataManager<Data::PackageGroup> {
public:
    using Callback = PackageAction::Callback;

    // Subscribes to the patch manager's installations when the patch manager exists.
    PackageManager();
    ~PackageManager() override;

    // The manager registered with the game-data broker, or null.
    static PackageManager* Instance();

    // Asks the patch manager for the package when its status is None; calls back at once
    // when it is downloaded, else once it is. Whether it was downloaded at the call.
    bool Require(const std::string& name, const Callback& onDownloaded = nullptr);
    bool Require(const std::string& name, std::int32_t generation, const Callback& onDownloaded);
    bool Require(const Data::PackageData& package, const Callback& onDownloaded = nullptr);
    bool Require(const Data::PackageGroup& group, const Callback& onDownloaded = nullptr);

    static PackageStatus GetStatus(const std::string& name);
    static PackageStatus GetStatus(const Data::PackageData& package);
    // Downloading when any member downloads; else Downloaded when every member is (also for a
    // group without members); else None.
    static PackageStatus GetStatus(const Data::PackageGroup& group);

    static float GetProgress(const std::string& name);
    static float GetProgress(const Data::PackageData& package);
    // The mean of the members' progress, within 0 to 1; 0 without members.
    static float GetProgress(const Data::PackageGroup& group);

    static void Remove(const std::string& name);
    static void Remove(const Data::PackageData& package);
    static void Remove(const Data::PackageGroup& group);

    // The packages of every group, groups in data order.
    std::vector<std::shared_ptr<Data::PackageData>> GetAllPackages() const;

    const std::vector<PackageAction>& PackageActions() const { return _packageActions; }
    const std::vector<PackageAction>& GroupActions() const { return _groupActions; }

    static void Reflect(TypeBuilder<PackageManager>& t);

private:
    void OnDownloadInstalled(const PatchInstallInfo& info);
    std::shared_ptr<Data::PackageGroup> FindGroup(const std::string& id) const;

    std::vector<PackageAction> _packageActions;
    std::vector<PackageAction> _groupActions;
    // Cleared when the manager goes, so a subscription left with the patch manager does nothing.
    std::shared_ptr<PackageManager*> _self = std::make_shared<PackageManager*>(this);
};

}  // namespace Framework::Patch

CELLBLOCK_EXTERN_TYPE(::Framework::Patch::PackageManager)
