#pragma once
// The shapes the engine can make a scene object of (GameObject::CreatePrimitive).

namespace Engine {

enum class PrimitiveType { Cube = 3, Quad = 5 };

}  // namespace Engine
