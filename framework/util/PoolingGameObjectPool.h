#pragma once
// A clone pool's record (Pooling::GameObjectPool; the keyed pool component is the other
// GameObjectPool): its name, the number of entries it keeps, and its entries, most recently
// made or handed out first. The list holds idle and in-use entries alike; an entry leaves it
// only when the pool destroys its object.

#include <string>
#include <vector>

#include "framework/util/GameObjectPoolable.h"

namespace Framework {
template <class T>
class TypeBuilder;
}  // namespace Framework

namespace Framework::Pooling {

class GameObjectPool {
public:
    GameObjectPool(std::string name, int capacity) : name(std::move(name)), capacity(capacity) {}

    // Pools are told apart by exact equality of this name.
    std::string name;
    // Only grows after creation.
    int capacity;
    std::vector<GameObjectPoolable> poolables;

    // Some entry holds this object.
    bool Contains(const Engine::GameObject* object) const;

    static void Reflect(TypeBuilder<GameObjectPool>& t);
};

}  // namespace Framework::Pooling
