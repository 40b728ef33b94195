// EngineHelper: picking under a screen position, the plane cast and the projections from
// the camera's matrices.

#include <limits>

#include "framework/util/EngineHelper.h"
#include "framework/util/MathHelper.h"
#include "platform/engine/Matrix4x4.h"
#include "platform/engine/Physics2D.h"

namespace Framework {

using Engine::Camera;
using Engine::Transform;
using Engine::Vector3;

namespace {

// The result is still null when there is no main camera either, so callers test it before use.
const Camera* OrMain(const Camera* camera) { return camera != nullptr ? camera : Camera::main(); }

// The 3D pick ray: through the screen position taken as a viewport point.
Engine::Ray PickRay(const Camera& camera, const Vector3& screenPosition) {
    return camera.ViewportPointToRay(camera.ScreenToViewportPoint(screenPosition));
}

// The normalised device position of a screen point and the matrix M of the projections.
struct Projection {
    float nx = 0, ny = 0;
    Engine::Matrix4x4 m;
};

// Maps pixels to the range -1 to 1 and builds the matrix that leads back to the world. At a width
// of 1920, x = 480 gives (0.25 - 0.5) * 2 = -0.5. The inverse projection is applied to a point
// first and the camera-to-world matrix second, so the order of the factors matters. The z of the
// screen position is not used.
Projection ProjectionOf(const Camera& camera, const Vector3& screenPosition) {
    Projection p;
    p.nx = (screenPosition.x / static_cast<float>(camera.pixelWidth()) - 0.5f) * 2;
    p.ny = (screenPosition.y / static_cast<float>(camera.pixelHeight()) - 0.5f) * 2;
    p.m = camera.cameraToWorldMatrix() * camera.projectionMatrix().inverse();
    return p;
}

}  // namespace

// One comparer is built on the first call and shared by later ones; RaycastHitDistCompare goes
// through it as well.
const Framework::RaycastHitComparer& EngineHelper::RaycastHitComparer() {
    static const Framework::RaycastHitComparer comparer;
    return comparer;
}

Transform* EngineHelper::PickObjectFromScreen(const Vector3& screenPosition, const Camera* camera,
                                              std::span<const std::string> layerNames) {
    // Without layer names the mask is -1, so objects on any layer can be picked.
    const int mask = GetLayersMask(layerNames);
    camera = OrMain(camera);
    if (camera == nullptr) return nullptr;
    Engine::RaycastHit hit;
    // 3D colliders take precedence: the 2D query runs when no 3D collider was hit, so a 2D object
    // in front of a 3D one is not picked.
    if (Engine::Physics::Raycast(PickRay(*camera, screenPosition), hit, std::numeric_limits<float>::infinity(), mask))
        return hit.collider->transform();
    const Engine::RaycastHit2D hit2D = Engine::Physics2D::GetRayIntersection(
        camera->ScreenPointToRay(screenPosition), std::numeric_limits<float>::infinity(), mask);
    return hit2D.collider != nullptr ? hit2D.collider->transform() : nullptr;
}

Transform* EngineHelper::PickObjectFromScreen(const Vector3& screenPosition, std::span<const std::string> layerNames) {
    return PickObjectFromScreen(screenPosition, Camera::main(), layerNames);
}

// Unlike the single pick, this runs both queries and appends the 2D hits after the 3D ones. The
// hits are neither sorted nor merged here, so a caller that needs them by distance or without
// repeats must see to it. The list is empty when there is no camera.
std::vector<Transform*> EngineHelper::PickObjectsFromScreen(const Vector3& screenPosition, const Camera* camera,
                                                            std::span<const std::string> layerNames) {
    const int mask = GetLayersMask(layerNames);
    std::vector<Transform*> picked;
    camera = OrMain(camera);
    if (camera == nullptr) return picked;
    const float unlimited = std::numeric_limits<float>::infinity();
    for (const Engine::RaycastHit& hit : Engine::Physics::RaycastAll(PickRay(*camera, screenPosition), unlimited, mask))
        picked.push_back(hit.collider->transform());
    for (const Engine::RaycastHit2D& hit :
         Engine::Physics2D::GetRayIntersectionAll(camera->ScreenPointToRay(screenPosition), unlimited, mask))
        picked.push_back(hit.collider->transform());
    return picked;
}

std::vector<Transform*> EngineHelper::PickObjectsFromScreen(const Vector3& screenPosition,
                                                            std::span<const std::string> layerNames) {
    return PickObjectsFromScreen(screenPosition, Camera::main(), layerNames);
}

Vector3 EngineHelper::RaycastToPlane(const Engine::Plane& plane, const Vector3& screenPosition) {
    // Minus infinity in all three components is the answer for "no point", both without a main
    // camera and when the plane is not hit. Callers must test for it before calculating with the
    // result.
    const float minus = -std::numeric_limits<float>::infinity();
    const Camera* camera = Camera::main();
    if (camera == nullptr) return {minus, minus, minus};
    const Engine::Ray ray = camera->ScreenPointToRay(screenPosition);
    float enter = 0;
    if (!plane.Raycast(ray, enter)) return {minus, minus, minus};
    // Raycast has filled enter with the distance along the ray at which it meets the plane.
    return ray.GetPoint(enter);
}

int EngineHelper::RaycastHitDistCompare(const Engine::RaycastHit& a, const Engine::RaycastHit& b) {
    return RaycastHitComparer().Compare(a, b);
}

// The camera is passed on as it is: unlike in the pick methods, null is not replaced by the main
// camera here.
bool EngineHelper::IsVisibleByCamera(const Transform* transform, const Camera* camera) {
    return transform != nullptr && MathHelper::IsVisibleByCamera(transform->position(), camera);
}

// Takes the same screen position at depth -1 and at depth 1 back to the world and lays the ray
// from the first point towards the second. It therefore starts on the near plane, not at the
// camera's position. A null camera gives a default ray.
Engine::Ray EngineHelper::CustomScreenPointToRay(const Camera* camera, const Vector3& screenPosition) {
    if (camera == nullptr) return {};
    const Projection p = ProjectionOf(*camera, screenPosition);
    const Vector3 from = p.m.MultiplyPoint({p.nx, p.ny, -1});
    const Vector3 towards = p.m.MultiplyPoint({p.nx, p.ny, 1});
    return Engine::Ray(from, towards - from);
}

// The point lies on the near plane, where CustomScreenPointToRay starts its ray; a depth passed in
// the z of the screen position has no effect.
Vector3 EngineHelper::CustomScreenToWorldPoint(const Camera* camera, const Vector3& screenPosition) {
    if (camera == nullptr) return {};
    const Projection p = ProjectionOf(*camera, screenPosition);
    return p.m.MultiplyPoint({p.nx, p.ny, -1});
}

// The reverse of the mapping in ProjectionOf: -0.5 at a width of 1920 becomes 0.5 * 0.5 * 1920 =
// 480. Just the matrix is needed, so an empty screen position will do. The depth is dropped and z
// is 0.
Vector3 EngineHelper::CustomWorldToScreenPoint(const Camera* camera, const Vector3& worldPosition) {
    if (camera == nullptr) return {};
    const Engine::Matrix4x4 m = ProjectionOf(*camera, {}).m;
    const Vector3 p = m.inverse().MultiplyPoint(worldPosition);
    return {(p.x + 1) * 0.5f * static_cast<float>(camera->pixelWidth()),
            (p.y + 1) * 0.5f * static_cast<float>(camera->pixelHeight()), 0};
}

}  // namespace Framework
