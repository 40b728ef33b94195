#pragma once
// The manager of the records of type T: the records in load order, an index from ID to
// record, the data files the records come from, and the reference lookups.
//
// The first decoded list a manager gets is taken whole; later lists merge by ID: a record
// whose ID is indexed takes the indexed record's place in the list, others are appended, and
// records without an ID are dropped. Only ResetData removes records.
//
// Subclasses hand their own class to the constructor, which reads the class's
// GameDataManagerAttribute; a class without one fails with an IndexOutOfRangeException.
// The files added with AddDataFile are shared by every manager of T and replace the
// attribute's files.

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/util/Any.h"
#include "core/util/Registration.h"
#include "framework/data/GameData.h"
#include "framework/data/GameDataManagerAttribute.h"
#include "framework/data/IGameDataManager.h"
#include "framework/data/internal/DataPath.h"
#include "platform/base/Exception.h"
#include "platform/base/Format.h"

namespace Framework::Data {

template <class T>
class GameDataManager : public IGameDataManager<T> {
public:
    using List = std::vector<std::shared_ptr<T>>;

    // Without attribute: `name` is kept and `file` added to the files of T.
    GameDataManager(std::string name, std::string file) : _name(std::move(name)) { AddDataFile(std::move(file)); }

    // --- Records ------------------------------------------------------------------------
    std::shared_ptr<T> Get(const std::optional<std::string>& id) const {
        if (!id) return nullptr;
        auto it = _gameDataIndex.find(*id);
        return it == _gameDataIndex.end() ? nullptr : it->second;
    }
    std::shared_ptr<T> operator[](const std::string& id) const { return Get(id); }
    // Null before the first load; a position outside the list is an ArgumentOutOfRangeException.
    std::shared_ptr<T> Get(int position) const {
        if (!_gameData) return nullptr;
        if (position < 0 || static_cast<std::size_t>(position) >= _gameData->size())
            throw Base::ArgumentOutOfRangeException("index");
        return (*_gameData)[static_cast<std::size_t>(position)];
    }
    std::shared_ptr<T> operator[](int position) const { return Get(position); }
    // 0 before the first load.
    int Count() const { return _gameData ? static_cast<int>(_gameData->size()) : 0; }
    const std::shared_ptr<List>& GetData() const override { return _gameData; }
    Any GetDataObject() const override { return _gameData ? Any(_gameData) : Any(); }
    std::vector<std::string> GetKeys() const override {
        std::vector<std::string> keys;
        keys.reserve(_gameDataIndex.size());
        for (const auto& [id, record] : _gameDataIndex) keys.push_back(id);
        return keys;
    }

    // --- Loading ------------------------------------------------------------------------
    bool CanHandle(const Any& data) const override { return data.Is<List>(); }

    void UpdateData(const Any& data) override {
        if (!CanHandle(data)) return;
        std::shared_ptr<List> incoming = data.AsShared<List>();
        if (!_gameData) {
            _gameData = std::move(incoming);
            RebuildIndex();
            return;
        }
        for (const std::shared_ptr<T>& record : *incoming) {
            if (!record || !record->ID) continue;
            auto it = _gameDataIndex.find(*record->ID);
            bool replaced = false;
            if (it != _gameDataIndex.end()) {
                for (std::shared_ptr<T>& held : *_gameData) {
                    if (held == it->second) {
                        held = record;
                        replaced = true;
                        break;
                    }
                }
            }
            if (!replaced) _gameData->push_back(record);
            _gameDataIndex[*record->ID] = record;
        }
    }

    void OnDataUpdated() override {}

    void ResetData() override {
        _gameData.reset();
        _gameDataIndex.clear();
    }

    // --- Files --------------------------------------------------------------------------
    static void AddDataFile(std::string path) { FilesURI().push_back(std::move(path)); }
    // The files added for T (shared by every manager of T).
    static std::vector<std::string>& FilesURI() {
        static std::vector<std::string> files;
        return files;
    }

    std::optional<std::vector<std::string>> GetDataFilesURI(const std::string& assetsRoot) override {
        const std::vector<std::string>& files = FilesURI();
        if (files.empty()) {
            if (!_managerAttribute) return std::nullopt;
            return _managerAttribute->ResolveDataPath(false, assetsRoot);
        }
        std::vector<std::string> out;
        out.reserve(files.size());
        for (const std::string& f : files) out.push_back(Internal::RemoveExtension(f));
        return out;
    }

    std::string Name() const override {
        const TypeInfo* type = _class ? _class : TypeRegistry::Instance().Find(typeid(*this));
        return type ? type->Name() : _name;
    }
    const TypeInfo* DataType() const override { return TypeOf<T>(); }
    const TypeInfo* SerializedDataType() const override { return TypeOf<List>(); }
    const std::shared_ptr<GameDataManagerAttribute>& ManagerAttribute() const { return _managerAttribute; }

    // --- References ---------------------------------------------------------------------
    std::shared_ptr<T> ResolveGameDataReference(GameDataReference<T>& reference) override {
        if (!reference.GetData().HasValue()) {
            std::shared_ptr<T> found = Get(reference.RefID());
            reference.SetData(found ? Any(found) : Any());
        }
        return reference.Data();
    }
    std::shared_ptr<T> ResolveGameDataReference(const std::optional<std::string>& refID,
                                                std::shared_ptr<T> data) override {
        return data ? data : Get(refID);
    }
    List ResolveGameDataReference(const std::vector<std::shared_ptr<GameDataReference<T>>>& references) override {
        List result;
        for (const auto& reference : references) {
            if (!reference) continue;
            Any stored = reference->GetData();
            if (!stored.HasValue()) {
                std::shared_ptr<T> found = Get(reference->RefID());
                stored = found ? Any(found) : Any();
                reference->SetData(stored);
            }
            if (stored.HasValue()) result.push_back(stored.AsShared<T>());
        }
        return result;
    }

    std::vector<Any> ResolveGameDataReference(const Any& references) override {
        using Refs = std::vector<std::shared_ptr<GameDataReference<T>>>;
        if (!references.Is<Refs>()) ThrowCast(references.Type(), TypeOf<Refs>());
        std::vector<Any> out;
        for (const std::shared_ptr<T>& r : ResolveGameDataReference(*references.TryGet<Refs>())) out.push_back(Any(r));
        return out;
    }
    Any ResolveGameDataReference(GameDataReference<>& reference) override {
        auto* typed = dynamic_cast<GameDataReference<T>*>(&reference);
        if (!typed) ThrowCast(TypeRegistry::Instance().Find(typeid(reference)), TypeOf<GameDataReference<T>>());
        std::shared_ptr<T> r = ResolveGameDataReference(*typed);
        return r ? Any(r) : Any();
    }
    Any ResolveGameDataReference(const std::optional<std::string>& refID, const Any& data) override {
        if (data.HasValue() && !data.Is<T>()) ThrowCast(data.Type(), TypeOf<T>());
        std::shared_ptr<T> r = ResolveGameDataReference(refID, data.HasValue() ? data.AsShared<T>() : nullptr);
        return r ? Any(r) : Any();
    }

    static void Reflect(TypeBuilder<GameDataManager<T>>& t) {
        t.Name("Framework.Data", "GameDataManager`1")
            .template GenericArguments<T>()
            .Abstract()
            .template Implements<IGameDataManager<T>>()
            .template Implements<IGameDataManager<void>>()
            .Property("Count", &GameDataManager::Count)
            .Property("Name", &GameDataManager::Name)
            .StaticMethod("AddDataFile", &GameDataManager::AddDataFile, {"path"});
    }

protected:
    // For subclasses: `ownClass` is the subclass, whose attribute names the files.
    explicit GameDataManager(const TypeInfo* ownClass) : _class(ownClass) {
        std::vector<Any> attributes = ownClass->GetCustomAttributes(TypeOf<GameDataManagerAttribute>(), false);
        if (attributes.empty()) throw Base::IndexOutOfRangeException();
        _managerAttribute = attributes.front().AsShared<GameDataManagerAttribute>();
    }

    void RebuildIndex() {
        _gameDataIndex.clear();
        if (!_gameData) return;
        for (const std::shared_ptr<T>& record : *_gameData)
            if (record && record->ID) _gameDataIndex[*record->ID] = record;
    }

private:
    [[noreturn]] static void ThrowCast(const TypeInfo* from, const TypeInfo* to) {
        throw Base::InvalidCastException(Base::FormatV("Failed to cast {0} to {1}",
                                                      from ? from->ToString() : std::string("null"), to->ToString()));
    }

    std::shared_ptr<List> _gameData;
    std::unordered_map<std::string, std::shared_ptr<T>> _gameDataIndex;
    std::shared_ptr<GameDataManagerAttribute> _managerAttribute;
    const TypeInfo* _class = nullptr;
    std::string _name;
};

}  // namespace Framework::Data
