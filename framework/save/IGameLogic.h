#pragma once
// A long-lived logic object of the game, one per class, held by the game-logic registry
// (GameLogicProvider).

#include "core/util/Registration.h"

namespace Framework {

class IGameLogic {
public:
    virtual ~IGameLogic() = default;
    // Once the registry holds every logic object; again after a loaded save replaced this one.
    virtual void Initialize() = 0;
    // After game data was reloaded, and after a loaded save replaced this object.
    virtual void OnDataUpdated() = 0;

    static void Reflect(TypeBuilder<IGameLogic>& t) { t.Name("Framework.LogicManagement", "IGameLogic").Interface(); }
};

}  // namespace Framework
