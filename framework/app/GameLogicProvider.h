#pragma once
// The game-logic registry, made on first use. This form keeps the registered objects' data
// handlers and tells them when game data was reloaded.

#include "core/HandlerList.h"
#include "core/Singleton.h"

namespace Framework {

class GameLogicProvider : public Singleton<GameLogicProvider> {
public:
    // One handler per registered game-logic object.
    EventAccess<> DataUpdated() { return {_dataUpdated, EventAccess<>::Adding::Combine}; }
    // Calls OnDataUpdated of every registered object.
    void OnDataUpdated() { _dataUpdated.Raise(); }

private:
    HandlerList<> _dataUpdated;
};

}  // namespace Framework
