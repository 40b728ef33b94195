#pragma once
// One entry of a clone pool: the object, its name when the entry was made, and the identity
// of the template it was cloned from (the template's hash code; an object adopted by
// Recycle carries its own). Whether the entry is idle (alive and directly under the pool
// container), in use (alive elsewhere) or dead is judged at each use, never stored.

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"

namespace Framework {
template <class T>
class TypeBuilder;
}  // namespace Framework

namespace Framework::Pooling {

class GameObjectPool;

struct GameObjectPoolable {
    std::string name;
    int guid = 0;
    Engine::Handle<Engine::GameObject> target;

    // The object when it is alive (and not about to be destroyed), else nullptr.
    Engine::GameObject* Live() const;
    // Destroys the object when it is still alive; then, when a pool is given and its list is
    // not empty, removes the entry at `index` from it (which may be this entry: nothing of it
    // is used afterwards).
    void Delete(GameObjectPool* pool, int index);

    static void Reflect(TypeBuilder<GameObjectPoolable>& t);
};

}  // namespace Framework::Pooling
