/*
 * Gathers the box sources for a navigation-mesh build by walking the runtime's components and
 * turning each usable tag with a box collider into a world-space box.
 */
#include "platform/engine/ai/NavMeshSourceTag.h"
#include "platform/engine/ComponentCast.h"

#include <cmath>

#include "platform/engine/BoxCollider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Transform.h"

namespace Engine::AI {

void NavMeshSourceTag::Collect(std::vector<NavMeshBuildSource>& sources) {
    sources.clear();
    for (Component* c : Runtime::Components()) {
        auto* tag = ComponentCast<NavMeshSourceTag>(c);
        // A component scheduled for destruction can still be listed, so it is skipped here, as is
        // such a collider below.
        if (tag == nullptr || tag->IsDestroyScheduled() || !tag->isActiveAndEnabled()) continue;
        const BoxCollider* box = tag->gameObject()->GetComponent<BoxCollider>();
        if (box == nullptr || box->IsDestroyScheduled()) continue;
        const Transform* t = tag->transform();
        const Vector3 scale = t->lossyScale();
        NavMeshBuildSource source;
        source.shape = NavMeshBuildSourceShape::Box;
        source.rotation = t->rotation();
        // The centre is scaled before it is turned: centre (1, 0, 0) at scale 2 becomes an offset
        // of (2, 0, 0), which then follows the rotation.
        source.position = t->position() + source.rotation * Vector3::Scale(box->center(), scale);
        // A mirrored object has a negative scale, yet the size must stay positive: 3 at scale -2
        // gives 6.
        source.size = Vector3(std::fabs(box->size().x * scale.x), std::fabs(box->size().y * scale.y),
                              std::fabs(box->size().z * scale.z));
        source.area = tag->area;
        source.sourceObject = Handle<Object>(box);
        sources.push_back(source);
    }
}

}  // namespace Engine::AI
