#pragma once
// The game-logic registry: one object per class that implements IGameLogic, found through
// the current type detector (concrete classes, in its order) and kept in that order.
//
// Initialize: for each class not registered yet, when the class itself declares a storage
// (StorageAttribute; the first declaration counts) the first object of the save manager's
// storage of that name is taken; a class without one, or whose storage is empty, gets a new
// object. Save objects are bound to their storage. Then Initialize runs on every object, in
// order. A declared storage that the save manager does not have is an ArgumentException
// "Failed to find storage <name>" that stops the search (the save task runs before).
//
// Instance is made on first use (under a lock); Reset drops it, and the next Instance is a
// new, empty registry. The task of GetInitializeTask keeps the registry it was made for.
// Main thread, except the creation of the instance.

#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "core/HandlerList.h"
#include "core/ITask.h"
#include "core/util/Any.h"
#include "core/util/TypeInfo.h"
#include "framework/save/IGameLogic.h"

namespace Framework {

// One registered class.
struct GameLogicInfo {
    bool IsFromSave = false;
    std::string SaveStorage;
    Any GameLogic;
};

class GameLogicProvider {
public:
    static std::shared_ptr<GameLogicProvider> Instance();
    static void Reset();
    // A task "GameLogics" that initialises the registry that exists now.
    static std::shared_ptr<ITask> GetInitializeTask();

    void Initialize();

    // The object registered for exactly this class (no base or interface match); null when
    // none.
    template <class T>
    std::shared_ptr<T> GetLogic() const {
        const Any& logic = GetLogic(TypeOf<T>());
        return logic.HasValue() ? logic.AsShared<T>() : nullptr;
    }
    const Any& GetLogic(const TypeInfo* type) const;
    // Puts the item in place of the registered object of exactly its class: it is marked as
    // read from a save, bound to the storage of the object it replaces, and runs Initialize,
    // then OnDataUpdated. An item of an unregistered class, or none, changes nothing.
    void SetLogic(const Any& item);
    template <class T>
    void SetLogic(const std::shared_ptr<T>& item) {
        SetLogic(Any(item));
    }

    // Calls OnDataUpdated of every registered object, in order, then the DataUpdated handlers.
    void OnDataUpdated();
    // Handlers told after the registered objects when game data was reloaded.
    EventAccess<> DataUpdated() { return {_dataUpdated, EventAccess<>::Adding::Combine}; }

    const std::vector<std::pair<const TypeInfo*, GameLogicInfo>>& GameLogics() const { return _gameLogicMaps; }

private:
    void SearchGameLogic();
    void InitializeGameLogics();
    GameLogicInfo* Find(const TypeInfo* type);

    std::vector<std::pair<const TypeInfo*, GameLogicInfo>> _gameLogicMaps;
    HandlerList<> _dataUpdated;
};

}  // namespace Framework
