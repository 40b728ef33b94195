/*
 * Keeps the managers in one list and lets four maps hold positions in it, so a lookup finds a
 * number first and then the entry. The positions stay valid because the list only grows until
 * OnQuit empties it together with the maps. Lookups hand out raw pointers that the caller doesn't
 * own; the list shares ownership of the managers.
 */
#include "framework/data/GameDataBroker.h"

#include "framework/data/internal/DataPath.h"
#include "platform/base/Format.h"

namespace Framework::Data {

namespace {

const TypeInfo* ClassOf(const IGameDataManager<>& manager) { return TypeRegistry::Instance().Find(typeid(manager)); }

}  // namespace

IGameDataManager<>* GameDataBroker::GetManagerByDataType(const TypeInfo* dataType) const {
    auto it = _managersByDataTypeMap.find(dataType);
    return it == _managersByDataTypeMap.end() ? nullptr : _managers[static_cast<std::size_t>(it->second)].get();
}

IGameDataManager<>* GameDataBroker::At(const std::unordered_map<std::string, int>& map, const std::string& key) const {
    auto it = map.find(key);
    return it == map.end() ? nullptr : _managers[static_cast<std::size_t>(it->second)].get();
}

IGameDataManager<>* GameDataBroker::GetManagerByFile(const std::string& file) const {
    return At(_managersByFile, Internal::RemoveExtension(file));
}

IGameDataManager<>* GameDataBroker::GetManagerByName(const std::string& name) const { return At(_managersByName, name); }

const TypeInfo* GameDataBroker::GetSerializedTypeByFile(const std::string& file) const {
    IGameDataManager<>* manager = GetManagerByFile(file);
    return manager ? manager->SerializedDataType() : nullptr;
}

// Turns a missing manager into an exception, so callers can use the result without a null check.
IGameDataManager<>* GameDataBroker::RequireManager(const TypeInfo* dataType) const {
    IGameDataManager<>* manager = GetManagerByDataType(dataType);
    if (!manager)
        throw Base::InvalidOperationException(Base::FormatV("Failed to find manager for {0} type", dataType->FullName()));
    return manager;
}

Any GameDataBroker::GetDatas(const TypeInfo* dataType) const { return RequireManager(dataType)->GetDataObject(); }

void GameDataBroker::ResetData() {
    for (const auto& manager : _managers) manager->ResetData();
}

void GameDataBroker::ResetData(const TypeInfo* dataType) {
    // A type without a manager is ignored here, whereas GetDatas throws for it.
    if (IGameDataManager<>* manager = GetManagerByDataType(dataType)) manager->ResetData();
}

void GameDataBroker::RegisterManager(std::shared_ptr<IGameDataManager<>> manager, const std::string& streamingAssetsDir) {
    const TypeInfo* type = ClassOf(*manager);
    if (_dataManagerMap.contains(type)) return;
    // Taken before push_back, so it equals the new entry's index: with two managers held, the
    // third gets 2.
    const int number = static_cast<int>(_managers.size());
    _managers.push_back(manager);
    AddUnique(_dataManagerMap, type, number);
    AddUnique(_managersByDataTypeMap, manager->DataType(), number);
    AddUnique(_managersByName, manager->Name(), number);
    std::optional<std::vector<std::string>> files = manager->GetDataFilesURI(streamingAssetsDir);
    // A manager that names no files is still found by class, record type and name.
    if (!files) return;
    for (const std::string& file : *files) AddUnique(_managersByFile, file, number);
}

void GameDataBroker::RegisterManagerForFile(std::shared_ptr<IGameDataManager<>> manager, const std::string& file,
                                            const std::string& streamingAssetsDir) {
    RegisterManager(manager, streamingAssetsDir);
    // The position is looked up by class, not taken from the list's end: if another instance of
    // the class was registered earlier, the file leads to that one.
    _managersByFile.emplace(file, _dataManagerMap.at(ClassOf(*manager)));
}

// Only the file entry goes; the manager stays registered under its other keys.
void GameDataBroker::UnregisterManagerForFile(const std::string& file) { _managersByFile.erase(file); }

void GameDataBroker::OnQuit() {
    _managersByDataTypeMap.clear();
    _managers.clear();
    _dataManagerMap.clear();
    _managersByFile.clear();
    _managersByName.clear();
}

}  // namespace Framework::Data
