#pragma once
// The base of an online storage: a storage of an online service that keeps no save objects
// of its own but receives, through the save manager's change dispatcher, the changes of the
// kinds it listens to (ListeningOperations) that the local storages record and dispatch
// after each save pass, and runs its own save passes on its own timer (asynchronous ones by
// default).
//
// A concrete storage derives from this class, declares its provider with an
// OnlineStorageAttribute in its registration, has a public parameterless constructor, and
// overrides NotifyChanges to take the records and SaveSync / SaveAsync to send them (each
// pass ends with EndSave).
//
//   class CloudStorage : public OnlineStorage { ...
//       static void Reflect(TypeBuilder<CloudStorage>& t) {
//           t.Name("Game", "CloudStorage").Base<OnlineStorage>().Constructor<>();
//           t.TypeAttribute(OnlineStorageAttribute::Make(OnlineStorageProvider::S3, SaveOperationType::StorageUpdated));
//       }
//   };

#include <optional>
#include <string>

#include "core/util/Dictionary.h"
#include "core/util/Registration.h"
#include "framework/save/BaseStorage.h"
#include "framework/save/SaveOperationType.h"

namespace Framework::Save {

class OnlineStorage : public BaseStorage {
public:
    using Parameters = Dictionary<std::string, std::optional<std::string>>;

    SaveOperationType ListeningOperations() const { return _listeningOperations; }
    void SetListeningOperations(SaveOperationType value) { _listeningOperations = value; }
    // The provider's configuration, given once before the storage is enabled.
    virtual void SetParameters(const Parameters& parameters) { (void)parameters; }

    static void Reflect(TypeBuilder<OnlineStorage>& t) { t.Name("Framework.Save", "OnlineStorage").Abstract(); }

protected:
    OnlineStorage() { SetIsAsync(true); }

private:
    SaveOperationType _listeningOperations = SaveOperationType::None;
};

}  // namespace Framework::Save
