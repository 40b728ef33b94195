/*
 * Attaches editor annotations from outside the annotated classes, finding each member by type and
 * name in the type registry. One flag guards the whole batch, so later calls add nothing.
 */
#include "framework/diagnostics/debug/attributes/FrameworkAnnotations.h"

#include <mutex>

#include "core/util/EngineTypes.h"
#include "core/util/Registration.h"
#include "framework/diagnostics/debug/attributes/ButtonAttribute.h"
#include "framework/diagnostics/debug/attributes/EnumFlagAttribute.h"
#include "framework/diagnostics/debug/attributes/ReadOnlyAttribute.h"
#include "framework/util/GameObjectClonePoolManager.h"
#include "framework/util/GameObjectPoolable.h"
#include "framework/util/PoolingGameObjectPool.h"

namespace Framework::Diagnostics {

void AnnotateFrameworkTypes() {
    // A second run would attach annotations twice that allow only one per member. A concurrent
    // caller waits until the batch is done; if the batch throws, the flag stays unset and the next
    // call starts it again from the top.
    static std::once_flag once;
    std::call_once(once, [] {
        TypeRegistry& registry = TypeRegistry::Instance();
        // Member names are plain strings, so the compiler does not notice when a member is
        // renamed.
        registry.AddMemberAttribute(TypeOf<Pooling::GameObjectPool>(), "capacity", ReadOnlyAttribute::Make());
        registry.AddMemberAttribute(TypeOf<Pooling::GameObjectPoolable>(), "guid", ReadOnlyAttribute::Make());
        registry.AddMemberAttribute(TypeOf<GameObjectClonePoolManager>(), "clearAll",
                                    Annotation<ButtonAttribute>("ClearAllPools", false));
        registry.AddMemberAttribute(TypeOf<GameObjectClonePoolManager>(), "clearSpecificPool",
                                    Annotation<ButtonAttribute>("ClearSpecificPool", false));
        registry.AddMemberAttribute(TypeOf<Engine::AI::NavMeshSourceTag>(), "sourcesToFlag", Annotation<EnumFlagAttribute>());
    });
}

}  // namespace Framework::Diagnostics
