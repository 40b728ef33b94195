#include "framework/assets/patch/PackageManager.h"

#include "framework/assets/patch/PatchInstallInfo.h"
#include "framework/assets/patch/PatchManager.h"
#include "framework/data/GameDataBroker.h"
#include "framework/util/MathHelper.h"

namespace Framework::Patch {

namespace {
const std::string& IdOf(const Data::GameData& record) {
    static const std::string none;
    return record.ID ? *record.ID : none;
}
}  // namespace

PackageManager::PackageManager() : GameDataManager(TypeOf<PackageManager>()) {
    if (PatchManager* patch = PatchManager::Instance()) {
        std::weak_ptr<PackageManager*> self = _self;
        patch->PatchInstalled().Add([self](const PatchInstallInfo& info) {
            if (const auto alive = self.lock(); alive && *alive) (*alive)->OnDownloadInstalled(info);
        });
    }
}

PackageManager::~PackageManager() { *_self = nullptr; }

PackageManager* PackageManager::Instance() { return Data::GameDataBroker::Instance()->GetManager<PackageManager>(); }

bool PackageManager::Require(const std::string& name, const Callback& onDownloaded) { return Require(name, -1, onDownloaded); }

bool PackageManager::Require(const std::string& name, std::int32_t generation, const Callback& onDownloaded) {
    const PackageStatus status = GetStatus(name);
    if (status == PackageStatus::None)
        if (PatchManager* patch = PatchManager::Instance()) patch->DownloadPackage(name, generation);
    if (onDownloaded) {
        if (status == PackageStatus::Downloaded)
            onDownloaded(name, true);
        else
            _packageActions.push_back({name, onDownloaded});
    }
    return status == PackageStatus::Downloaded;
}

bool PackageManager::Require(const Data::PackageData& package, const Callback& onDownloaded) {
    return Require(IdOf(package), onDownloaded);
}

bool PackageManager::Require(const Data::PackageGroup& group, const Callback& onDownloaded) {
    const PackageStatus status = GetStatus(group);
    if (status == PackageStatus::None && group.Packages)
        for (const auto& member : *group.Packages)
            if (member) Require(*member);
    if (onDownloaded) {
        if (status == PackageStatus::Downloaded)
            onDownloaded(IdOf(group), true);
        else
            _groupActions.push_back({IdOf(group), onDownloaded});
    }
    return status == PackageStatus::Downloaded;
}

PackageStatus PackageManager::GetStatus(const std::string& name) {
    const PatchManager* patch = PatchManager::Instance();
    if (patch == nullptr) return PackageStatus::None;
    if (patch->IsPackageDownloaded(name)) return PackageStatus::Downloaded;
    if (patch->CurrentlyDownloaded() == name) return PackageStatus::Downloading;
    if (patch->IsPackagePending(name)) return PackageStatus::Pending;
    return PackageStatus::None;
}

PackageStatus PackageManager::GetStatus(const Data::PackageData& package) { return GetStatus(IdOf(package)); }

PackageStatus PackageManager::GetStatus(const Data::PackageGroup& group) {
    bool all = true;
    if (group.Packages) {
        for (const auto& member : *group.Packages) {
            const PackageStatus status = member ? GetStatus(*member) : PackageStatus::None;
            if (status == PackageStatus::Downloading) return PackageStatus::Downloading;
            if (status != PackageStatus::Downloaded) all = false;
        }
    }
    return all ? PackageStatus::Downloaded : PackageStatus::None;
}

float PackageManager::GetProgress(const std::string& name) {
    const PatchManager* patch = PatchManager::Instance();
    return patch ? patch->GetPackageProgress(name) : 0.0f;
}

float PackageManager::GetProgress(const Data::PackageData& package) { return GetProgress(IdOf(package)); }

float PackageManager::GetProgress(const Data::PackageGroup& group) {
    if (!group.Packages || group.Packages->empty()) return 0;
    float total = 0;
    for (const auto& member : *group.Packages)
        if (member) total += GetProgress(*member);
    return MathHelper::Clamp(total / static_cast<float>(group.Packages->size()), 0, 1);
}

void PackageManager::Remove(const std::string& name) {
    if (PatchManager* patch = PatchManager::Instance()) patch->ErasePackage(name);
}

void PackageManager::Remove(const Data::PackageData& package) { Remove(IdOf(package)); }

void PackageManager::Remove(const Data::PackageGroup& group) {
    if (!group.Packages) return;
    for (const auto& member : *group.Packages)
        if (member) Remove(*member);
}

std::vector<std::shared_ptr<Data::PackageData>> PackageManager::GetAllPackages() const {
    std::vector<std::shared_ptr<Data::PackageData>> all;
    if (const auto& groups = GetData())
        for (const auto& group : *groups)
            if (group && group->Packages) all.insert(all.end(), group->Packages->begin(), group->Packages->end());
    return all;
}

std::shared_ptr<Data::PackageGroup> PackageManager::FindGroup(const std::string& id) const { return Get(id); }

void PackageManager::OnDownloadInstalled(const PatchInstallInfo&) {
    // Callbacks may add actions: each is taken out of the list before it is called.
    for (std::size_t i = _packageActions.size(); i-- > 0;) {
        if (i >= _packageActions.size()) continue;
        if (GetStatus(_packageActions[i].PackageName) != PackageStatus::Downloaded) continue;
        PackageAction action = std::move(_packageActions[i]);
        _packageActions.erase(_packageActions.begin() + static_cast<std::ptrdiff_t>(i));
        if (action.OnDownloaded) action.OnDownloaded(action.PackageName, true);
    }
    for (std::size_t i = _groupActions.size(); i-- > 0;) {
        if (i >= _groupActions.size()) continue;
        const std::shared_ptr<Data::PackageGroup> group = FindGroup(_groupActions[i].PackageName);
        if (group && GetStatus(*group) != PackageStatus::Downloaded) continue;
        PackageAction action = std::move(_groupActions[i]);
        _groupActions.erase(_groupActions.begin() + static_cast<std::ptrdiff_t>(i));
        if (group && action.OnDownloaded) action.OnDownloaded(action.PackageName, true);
    }
}

void PackageManager::Reflect(TypeBuilder<PackageManager>& t) {
    t.Name("Framework.Patch", "PackageManager")
        .Base<Data::GameDataManager<Data::PackageGroup>>()
        .TypeAttribute(Any(std::make_shared<Data::GameDataManagerAttribute>()))
        .Constructor<>();
}

}  // namespace Framework::Patch

CELLBLOCK_INSTANTIATE_TYPE(::Framework::Patch::PackageManager)
