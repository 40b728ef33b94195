#include "platform/engine/Physics2D.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Transform.h"

namespace Engine {

RaycastHit2D Physics2D::Raycast(const Vector2& origin, const Vector2& direction) {
    RaycastHit2D best;
    const float length = direction.magnitude();
    const Vector2 d = length > 1e-20f ? direction / length : Vector2::zero();
    for (Component* c : Runtime::Components()) {
        auto* box = dynamic_cast<BoxCollider2D*>(c);
        if (box == nullptr || box->IsDestroyScheduled() || !box->enabled()) continue;
        if (!box->gameObject()->activeInHierarchy()) continue;
        const Transform* t = box->gameObject()->transform();
        const Vector3 scale = t->lossyScale();
        const Vector3 position = t->position();
        const Vector2 center{position.x + box->offset().x * scale.x, position.y + box->offset().y * scale.y};
        const Vector2 half{std::fabs(box->size().x * scale.x) / 2, std::fabs(box->size().y * scale.y) / 2};
        float near = 0, far = std::numeric_limits<float>::infinity();
        Vector2 normal;
        bool hit = true;
        for (int i = 0; i < 2 && hit; ++i) {
            const float o = (i == 0 ? origin.x - center.x : origin.y - center.y);
            const float di = i == 0 ? d.x : d.y, h = i == 0 ? half.x : half.y;
            if (std::fabs(di) < 1e-12f) {
                hit = o >= -h && o <= h;
                continue;
            }
            float t0 = (-h - o) / di, t1 = (h - o) / di;
            float side = -1;
            if (t0 > t1) {
                std::swap(t0, t1);
                side = 1;
            }
            if (t0 > near) {
                near = t0;
                normal = i == 0 ? Vector2{side, 0} : Vector2{0, side};
            }
            far = std::min(far, t1);
            hit = near <= far;
        }
        if (!hit || (best.collider != nullptr && near >= best.distance)) continue;
        best.point = origin + d * near;
        best.normal = normal;
        best.distance = near;
        best.collider = box;
    }
    return best;
}

}  // namespace Engine
