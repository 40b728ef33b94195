#pragma once
// The engine's types as the registry describes them, in the module "Engine": the scene
// object and its transform (with their children reachable through childCount and GetChild),
// the six value types of placements and colours: Vector2, Vector3, Vector4, Quaternion,
// Color and Matrix4x4 (its elements as the properties m00 to m33, row then column), and the
// navigation-source tag with its kinds of sources. The
// registry describes them when it starts, so every use of TypeOf on them sees these
// descriptions. Value types show as their components in parentheses: "(1, 2, 3)".

#include "core/util/Registration.h"
#include "platform/engine/Color.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Matrix4x4.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/Vector4.h"
#include "platform/engine/ai/NavMeshSourceTag.h"

namespace Framework {

// Describes the engine's types and lists them in their module; run once by the registry.
void RegisterEngineTypes(TypeRegistry& registry);

#define CELLBLOCK_ENGINE_TYPE(CPP)                  \
    template <>                                     \
    struct TypeDescription<CPP> {                   \
        static void Describe(TypeBuilder<CPP>& b);  \
    };
CELLBLOCK_ENGINE_TYPE(Engine::GameObject)
CELLBLOCK_ENGINE_TYPE(Engine::Transform)
CELLBLOCK_ENGINE_TYPE(Engine::Vector2)
CELLBLOCK_ENGINE_TYPE(Engine::Vector3)
CELLBLOCK_ENGINE_TYPE(Engine::Vector4)
CELLBLOCK_ENGINE_TYPE(Engine::Quaternion)
CELLBLOCK_ENGINE_TYPE(Engine::Color)
CELLBLOCK_ENGINE_TYPE(Engine::Matrix4x4)
CELLBLOCK_ENGINE_TYPE(Engine::AI::NavMeshSourceTag)
CELLBLOCK_ENGINE_TYPE(Engine::AI::NavMeshSourceTag::SourceKinds)
#undef CELLBLOCK_ENGINE_TYPE

}  // namespace Framework
