/*
 * Finds the running cameras, renders one through its image effects, and converts points between
 * world, view, viewport and screen space. A world point goes through the view matrix and then the
 * projection in use; the way back rebuilds a view-space point from normalised coordinates and a
 * distance, then applies the camera's placement. Both matrices are remembered with the inputs they
 * were made from, so setters need not invalidate anything. The render handlers are shared by all
 * cameras and live in one static object.
 */
#include "platform/engine/Camera.h"

#include <cmath>
#include <cstring>
#include <memory>
#include <numbers>

#include "platform/engine/GameObject.h"
#include "platform/engine/ImageEffect.h"
#include "platform/engine/RenderTexture.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Screen.h"

namespace Engine {

namespace {

// Bit for bit: a negative zero differs from zero, and a NaN equals the same NaN.
template <std::size_t N>
bool SameBits(const std::array<float, N>& a, const std::array<float, N>& b) {
    return std::memcmp(a.data(), b.data(), sizeof(float) * N) == 0;
}

}  // namespace

Camera* Camera::main() {
    for (Component* component : Runtime::Cameras()) {
        auto* camera = static_cast<Camera*>(component);
        if (camera->IsDestroyScheduled() || !camera->isActiveAndEnabled()) continue;
        if (camera->gameObject()->CompareTag("MainCamera")) return camera;
    }
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> found;
    for (Component* component : Runtime::Cameras()) {
        auto* camera = static_cast<Camera*>(component);
        if (!camera->IsDestroyScheduled() && camera->isActiveAndEnabled()) found.push_back(camera);
    }
    return found;
}

namespace {

struct CameraRenderEvents {
    // Starts at 1 because 0 is what adding an empty handler returns. Both lists draw from this
    // counter, so a key from one never matches an entry of the other.
    int nextKey = 1;
    // Each list is replaced on a change, so a render walks the list as it stood when the event
    // began without copying it (a render allocates nothing).
    using List = std::vector<std::pair<int, Camera::RenderHandler>>;
    std::shared_ptr<const List> before = std::make_shared<const List>();
    std::shared_ptr<const List> after = std::make_shared<const List>();
};

CameraRenderEvents& RenderEvents() {
    static CameraRenderEvents events;
    return events;
}

// Builds a changed copy and swaps it in; the old list is never modified, as a running event may
// still be walking it.
int AddRenderHandler(std::shared_ptr<const CameraRenderEvents::List>& list, Camera::RenderHandler handler) {
    if (!handler) return 0;
    const int key = RenderEvents().nextKey++;
    auto changed = std::make_shared<CameraRenderEvents::List>(*list);
    changed->emplace_back(key, std::move(handler));
    list = std::move(changed);
    return key;
}

// An unknown key, 0 included, removes nothing.
void RemoveRenderHandler(std::shared_ptr<const CameraRenderEvents::List>& list, int key) {
    auto changed = std::make_shared<CameraRenderEvents::List>(*list);
    std::erase_if(*changed, [key](const auto& entry) { return entry.first == key; });
    list = std::move(changed);
}

void RaiseRenderEvent(const std::shared_ptr<const CameraRenderEvents::List>& list, Camera& camera) {
    if (list->empty()) return;
    // This second reference keeps the list alive when a handler adds or removes one, which
    // replaces the pointer that `list` refers to.
    const std::shared_ptr<const CameraRenderEvents::List> handlers = list;  // as they stand now
    for (const auto& entry : *handlers) entry.second(camera);
}

}  // namespace

int Camera::AddBeforeRender(RenderHandler handler) { return AddRenderHandler(RenderEvents().before, std::move(handler)); }
void Camera::RemoveBeforeRender(int key) { RemoveRenderHandler(RenderEvents().before, key); }
int Camera::AddAfterRender(RenderHandler handler) { return AddRenderHandler(RenderEvents().after, std::move(handler)); }
void Camera::RemoveAfterRender(int key) { RemoveRenderHandler(RenderEvents().after, key); }
// The key counter restarts too, so a key handed out before the reset must not be used afterwards:
// it may now name a newer handler.
void Camera::ResetRenderEvents() { RenderEvents() = CameraRenderEvents{}; }

void Camera::Render() {
    ++_renders;
    RaiseRenderEvent(RenderEvents().before, *this);
    Runtime::SendToBehaviours(gameObject(), [](Behaviour* b) { b->OnPreRender(); });
    RenderPicture();
    Runtime::SendToBehaviours(gameObject(), [](Behaviour* b) { b->OnPostRender(); });
    RaiseRenderEvent(RenderEvents().after, *this);
}

void Camera::RenderPicture() {
    // Depth and Nothing skip the fill, so without effects the target keeps its earlier content.
    const bool clears = _clearFlags == CameraClearFlags::SolidColor || _clearFlags == CameraClearFlags::Skybox;
    RenderTexture* target = targetTexture();
    // Filtered up front so that the last entry is an effect that will run; the loop below relies
    // on this to pick the one that writes to the target.
    std::vector<ImageEffect*> effects;
    for (ImageEffect* effect : gameObject()->GetComponents<ImageEffect>())
        if (!effect->IsDestroyScheduled() && effect->isActiveAndEnabled()) effects.push_back(effect);
    if (effects.empty()) {
        if (target != nullptr && clears) target->Fill(_backgroundColor);
        return;
    }
    const int width = target != nullptr ? target->width() : pixelWidth();
    const int height = target != nullptr ? target->height() : pixelHeight();
    const int depthBits = target != nullptr ? target->depth() : 24;
    const RenderTextureFormat format = target != nullptr ? target->format() : RenderTextureFormat::ARGB32;
    // The effects need a source apart from the target, so the picture starts in a temporary of the
    // same size and format.
    RenderTexture* picture = RenderTexture::GetTemporary(width, height, depthBits, format);
    if (clears) picture->Fill(_backgroundColor);
    for (std::size_t i = 0; i < effects.size(); ++i) {
        const bool last = i + 1 == effects.size();
        // With two effects and a target, the picture goes from temporary A to temporary B to the
        // target, and A and B are released on the way. Without a target the last effect also
        // writes to a temporary.
        RenderTexture* next = last && target != nullptr ? target : RenderTexture::GetTemporary(width, height, depthBits, format);
        effects[i]->OnRenderImage(picture, next);
        RenderTexture::ReleaseTemporary(picture);
        picture = next;
    }
    // With a target, `picture` now is that target, which did not come from GetTemporary and must
    // not be released as one.
    if (picture != target) RenderTexture::ReleaseTemporary(picture);  // the screen keeps nothing
}

// Copies the settings by hand, so a new one must be added here. The render count and the memos
// keep their defaults: the copy has rendered nothing and fills its memos on first use.
std::unique_ptr<Component> Camera::Clone() const {
    auto copy = std::make_unique<Camera>();
    copy->_orthographic = _orthographic;
    copy->_orthographicSize = _orthographicSize;
    copy->_fieldOfView = _fieldOfView;
    copy->_near = _near;
    copy->_far = _far;
    copy->_depth = _depth;
    copy->_rect = _rect;
    copy->_backgroundColor = _backgroundColor;
    copy->_targetTexture = _targetTexture;
    copy->_clearFlags = _clearFlags;
    copy->_cullingMask = _cullingMask;
    copy->_projection = _projection;
    copy->_projectionSet = _projectionSet;
    return copy;
}

// On an 800 by 600 screen, the rectangle (0.5, 0, 0.5, 1) gives (400, 0, 400, 600).
Rect Camera::pixelRect() const {
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    return {_rect.x * w, _rect.y * h, _rect.width * w, _rect.height * h};
}

int Camera::pixelWidth() const { return static_cast<int>(pixelRect().width); }
int Camera::pixelHeight() const { return static_cast<int>(pixelRect().height); }

float Camera::aspect() const {
    const Rect r = pixelRect();
    return r.width > 0 && r.height > 0 ? r.width / r.height : 1.0f;
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    const Transform* t = transform();
    const Vector3 position = t->position();
    const Quaternion rotation = t->rotation();
    // These seven floats are all the view matrix depends on. Scale is left out, so scaling the
    // object alone does not distort the view.
    const std::array<float, 7> placement{position.x, position.y, position.z, rotation.x, rotation.y, rotation.z, rotation.w};
    if (_viewMemo.valid && SameBits(_viewMemo.placement, placement)) return _viewMemo.worldToCamera;
    const Matrix4x4 world = Matrix4x4::TRS(position, rotation, Vector3::one());
    // The inverse gives local coordinates with +z ahead, and the flip makes ahead negative. For an
    // unrotated camera at (0, 0, -10), the world origin has local z 10 and view z -10.
    _viewMemo.worldToCamera = Matrix4x4::Scale({1, 1, -1}) * world.inverse();
    _viewMemo.placement = placement;
    _viewMemo.valid = true;
    return _viewMemo.worldToCamera;
}

Matrix4x4 Camera::cameraToWorldMatrix() const {
    const Transform* t = transform();
    // The z flip is its own inverse; applied before the placement, it undoes the one in
    // worldToCameraMatrix.
    return Matrix4x4::TRS(t->position(), t->rotation(), Vector3::one()) * Matrix4x4::Scale({1, 1, -1});
}

Matrix4x4 Camera::projectionMatrix() const { return _projectionSet ? _projection : SettingsProjection(); }

void Camera::SetProjectionMatrix(const Matrix4x4& value) {
    _projection = value;
    _projectionSet = true;
}

Matrix4x4 Camera::SettingsProjection() const {
    const float ratio = aspect();
    // The aspect is read afresh and is part of the key, so a resized screen or a new viewport
    // rectangle leads to a new matrix.
    const std::array<float, 6> settings{_orthographic ? 1.0f : 0.0f, _orthographicSize, _fieldOfView, ratio, _near, _far};
    if (_projectionMemo.valid && SameBits(_projectionMemo.settings, settings)) return _projectionMemo.projection;
    if (!_orthographic) {
        _projectionMemo.projection = Matrix4x4::Perspective(_fieldOfView, ratio, _near, _far);
    } else {
        // A half height of 5 at an aspect of 2 gives a half width of 10.
        const float halfWidth = _orthographicSize * ratio;
        _projectionMemo.projection =
            Matrix4x4::Ortho(-halfWidth, halfWidth, -_orthographicSize, _orthographicSize, _near, _far);
    }
    _projectionMemo.settings = settings;
    _projectionMemo.valid = true;
    return _projectionMemo.projection;
}

Vector3 Camera::WorldToViewportPoint(const Vector3& position) const {
    const Vector3 view = worldToCameraMatrix().MultiplyPoint3x4(position);
    const Vector3 ndc = projectionMatrix().MultiplyPoint(view);
    // Maps -1..1 to 0..1, so 0.5 becomes 0.75. The z comes from view space, not from the
    // projection, because callers expect a distance in world units.
    return {(ndc.x + 1) * 0.5f, (ndc.y + 1) * 0.5f, -view.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& p) const {
    const Rect r = pixelRect();
    return {r.x + p.x * r.width, r.y + p.y * r.height, p.z};
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& p) const {
    const Rect r = pixelRect();
    // An empty rectangle gives 0 on that axis instead of a division by zero.
    return {r.width != 0 ? (p.x - r.x) / r.width : 0, r.height != 0 ? (p.y - r.y) / r.height : 0, p.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& position) const {
    return ViewportToScreenPoint(WorldToViewportPoint(position));
}

Vector3 Camera::ViewPoint(float nx, float ny, float distance) const {
    if (_projectionSet) return ViewPointOfMatrix(nx, ny, distance);
    // Computed directly rather than through the inverse projection, which loses precision
    // over a long depth range.
    const float halfHeight = _orthographic ? _orthographicSize
                                           : distance * std::tan(_fieldOfView * std::numbers::pi_v<float> / 360.0f);
    return {nx * halfHeight * aspect(), ny * halfHeight, -distance};
}

Vector3 Camera::ViewPointOfMatrix(float nx, float ny, float distance) const {
    // The view point (x, y, -distance) whose projection lands on (nx, ny): two linear
    // equations in x and y, from clip.x = nx * clip.w and clip.y = ny * clip.w.
    const Matrix4x4& p = _projection;
    const float z = -distance;
    // The terms in x and y are gathered on the left (a, b, c, d), the rest on the right (e, f),
    // and Cramer's rule solves them. With p(0, 0) = p(1, 1) = 1, p(3, 2) = -1 and the other
    // entries used here 0, nx = 0.5, ny = 0 and distance 10 give e = 5 and det = 1, so x = 5 and y
    // = 0.
    const float a = p(0, 0) - nx * p(3, 0), b = p(0, 1) - nx * p(3, 1);
    const float c = p(1, 0) - ny * p(3, 0), d = p(1, 1) - ny * p(3, 1);
    const float e = nx * (p(3, 2) * z + p(3, 3)) - (p(0, 2) * z + p(0, 3));
    const float f = ny * (p(3, 2) * z + p(3, 3)) - (p(1, 2) * z + p(1, 3));
    const float det = a * d - b * c;
    // The equations have no single solution, so the point falls back to the camera's axis.
    if (det == 0) return {0, 0, z};
    return {(e * d - b * f) / det, (a * f - e * c) / det, z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& p) const {
    return cameraToWorldMatrix().MultiplyPoint3x4(ViewPoint(p.x * 2 - 1, p.y * 2 - 1, p.z));
}

// The z passes through unchanged as the distance. With a perspective camera and no set matrix, z =
// 0 therefore gives the camera's own position for every pixel.
Vector3 Camera::ScreenToWorldPoint(const Vector3& position) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(position));
}

Ray Camera::ViewportPointToRay(const Vector3& p) const {
    const Matrix4x4 toWorld = cameraToWorldMatrix();
    const float nx = p.x * 2 - 1;
    const float ny = p.y * 2 - 1;
    const Vector3 nearPoint = toWorld.MultiplyPoint3x4(ViewPoint(nx, ny, _near));
    if (_projectionSet) {
        // Whatever the matrix, the points that project onto (nx, ny) lie on one line.
        const Vector3 farPoint = toWorld.MultiplyPoint3x4(ViewPoint(nx, ny, _far));
        // Two depths are needed because under a set matrix the line need not pass through the
        // camera's position.
        return Ray(nearPoint, farPoint - nearPoint);
    }
    // Orthographic rays all run along the forward axis, which is -z in view space; perspective
    // rays spread from the camera's position.
    const Vector3 direction = _orthographic ? toWorld.MultiplyVector({0, 0, -1}) : nearPoint - transform()->position();
    return Ray(nearPoint, direction);
}

Ray Camera::ScreenPointToRay(const Vector3& position) const { return ViewportPointToRay(ScreenToViewportPoint(position)); }

}  // namespace Engine
