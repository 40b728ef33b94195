#pragma once
// The manager of one record type, seen without its type (IGameDataManager<>) and with it
// (IGameDataManager<T>). The broker holds managers through the untyped interface.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/util/Any.h"
#include "core/util/Registration.h"
#include "framework/data/GameDataReference.h"

namespace Framework::Data {

template <class T = void>
class IGameDataManager;

template <>
class IGameDataManager<void> {
public:
    virtual ~IGameDataManager() = default;

    // The IDs of the index.
    virtual std::vector<std::string> GetKeys() const = 0;
    // Whether the object is a list of the manager's record type.
    virtual bool CanHandle(const Any& data) const = 0;
    // Merges a decoded data file (a list of the record type); anything else is ignored.
    virtual void UpdateData(const Any& data) = 0;
    // Called by the loader after each load.
    virtual void OnDataUpdated() = 0;
    // Drops every record; the next UpdateData is a first load.
    virtual void ResetData() = 0;
    // The record list as an object (absent before the first load).
    virtual Any GetDataObject() const = 0;
    // Untyped reference lookups: they check the argument's type and forward to the typed
    // forms; an argument of another type is an InvalidCastException "Failed to cast {0} to {1}".
    // The sequence form takes a list of typed references and answers a list of objects.
    virtual std::vector<Any> ResolveGameDataReference(const Any& references) = 0;
    virtual Any ResolveGameDataReference(GameDataReference<>& reference) = 0;
    virtual Any ResolveGameDataReference(const std::optional<std::string>& refID, const Any& data) = 0;
    // The short name of the manager's class.
    virtual std::string Name() const = 0;
    // The manager's data files without extension; absent when it names none.
    virtual std::optional<std::vector<std::string>> GetDataFilesURI(const std::string& assetsRoot) = 0;
    // The record type, and the list type a data file of the manager decodes to.
    virtual const TypeInfo* DataType() const = 0;
    virtual const TypeInfo* SerializedDataType() const = 0;

    static void Reflect(TypeBuilder<IGameDataManager<void>>& t) {
        t.Name("Framework.Data", "IGameDataManager").Interface();
    }
};

template <class T>
class IGameDataManager : public IGameDataManager<void> {
public:
    using List = std::vector<std::shared_ptr<T>>;

    virtual const std::shared_ptr<List>& GetData() const = 0;
    virtual List ResolveGameDataReference(const std::vector<std::shared_ptr<GameDataReference<T>>>& references) = 0;
    virtual std::shared_ptr<T> ResolveGameDataReference(GameDataReference<T>& reference) = 0;
    virtual std::shared_ptr<T> ResolveGameDataReference(const std::optional<std::string>& refID,
                                                        std::shared_ptr<T> data) = 0;
    using IGameDataManager<void>::ResolveGameDataReference;

    static void Reflect(TypeBuilder<IGameDataManager<T>>& t) {
        t.Name("Framework.Data", "IGameDataManager`1")
            .template GenericArguments<T>()
            .Interface()
            .template Implements<IGameDataManager<void>>();
    }
};

}  // namespace Framework::Data
