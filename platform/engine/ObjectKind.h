#pragma once
// The kinds of engine object that loads by path and bundles are asked for.

#include <cstdint>

namespace Engine {

class Object;

enum class ObjectKind : std::uint8_t {
    Object = 0,      // any engine object
    GameObject = 1,  // an object template (a stored object hierarchy)
    Texture2D = 2,
    AudioClip = 3,
    TextAsset = 4,   // a text resource
    Material = 5,
    Font = 6,
};

// Whether the object is of the kind (every object is of kind Object); false for nullptr.
bool IsOfKind(const Object* object, ObjectKind kind);

}  // namespace Engine
