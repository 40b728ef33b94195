/*
 * Stores the ID and object of a reference and routes lookups to the manager the broker holds for
 * the record type.
 */
#include "framework/data/GameDataReference.h"

#include "framework/data/GameDataBroker.h"

namespace Framework::Data {

// The destructor is pure virtual, yet derived destructors call it, so it needs this body.
GameDataReference<void>::~GameDataReference() = default;

// The value is stored before the event, so subscribers read the new ID.
void GameDataReference<void>::SetRefID(std::optional<std::string> id) {
    _refID = std::move(id);
    OnPropertyChanged("RefID");
}

void GameDataReference<void>::SetData(Any data) {
    _data = std::move(data);
    OnPropertyChanged("Data");
}

Any GameDataReference<void>::ResolveThroughManager(const TypeInfo* dataType, GameDataReference<void>& reference) {
    IGameDataManager<>* manager = GameDataBroker::Instance()->GetManagerByDataType(dataType);
    if (!manager) return Any();
    return manager->ResolveGameDataReference(reference);
}

Any GameDataReference<void>::ResolveIdThroughManager(const TypeInfo* dataType, const std::optional<std::string>& id) {
    IGameDataManager<>* manager = GameDataBroker::Instance()->GetManagerByDataType(dataType);
    if (!manager) return Any();
    return manager->ResolveGameDataReference(id, Any());
}

}  // namespace Framework::Data
