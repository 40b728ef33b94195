#pragma once
// A camera: where it looks from (its object's position and rotation; it looks along its
// object's forward axis, local +z), how it projects (perspective
// with a vertical field of view, or orthographic with a half height) and which part of the
// screen it draws to (a viewport rectangle in fractions of the screen).
//
// Coordinates: viewport (0, 0) is the bottom left of the camera's rectangle and (1, 1) its
// top right; screen points are pixels from the bottom left of the screen. The z of a
// viewport or screen point is the distance in front of the camera, along its forward axis.
// Conversions of a point behind a perspective camera are mirrored, as the projection gives
// them.
//
// Rendering draws no scene: Render raises the global before-render event, tells the behaviours
// of the camera's object (OnPreRender),
// clears the picture to the background colour (only with the clear flag SolidColor or
// Skybox), runs it through the enabled image effects of the camera's object (ImageEffect), in order, into
// the target texture; without a target the picture goes to the screen, where nothing keeps
// it; then the behaviours hear OnPostRender and the global after-render event runs. Render works on a disabled camera too: that is
// how a camera renders one frame on demand. The culling mask names the layers the camera
// sees (bit n for layer n; all by default).
//
// The projection comes from the settings (perspective or orthographic, field of view, size,
// clipping planes and the aspect of the pixel rectangle) unless a matrix was set with
// SetProjectionMatrix; then that matrix is the projection, whatever the settings say, until
// ResetProjectionMatrix. Every conversion below goes through the projection in use.

#include <array>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Color.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Matrix4x4.h"
#include "platform/engine/Ray.h"
#include "platform/engine/Rect.h"
#include "platform/engine/RenderTexture.h"
#include "platform/engine/Vector3.h"

namespace Engine {

// What a render clears before drawing.
enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

class Camera : public Behaviour {
public:
    // The first enabled camera, in creation order, on an object active in the hierarchy and
    // tagged "MainCamera"; nullptr when there is none.
    static Camera* main();
    // The enabled cameras on objects active in the hierarchy, in creation order.
    static std::vector<Camera*> allCameras();

    bool orthographic() const { return _orthographic; }
    void SetOrthographic(bool value) { _orthographic = value; }
    // Half the height of the view, in world units (orthographic). Default 5.
    float orthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float value) { _orthographicSize = value; }
    // Vertical field of view in degrees (perspective). Default 60.
    float fieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float value) { _fieldOfView = value; }
    float nearClipPlane() const { return _near; }
    void SetNearClipPlane(float value) { _near = value; }
    float farClipPlane() const { return _far; }
    void SetFarClipPlane(float value) { _far = value; }
    float depth() const { return _depth; }
    void SetDepth(float value) { _depth = value; }

    CameraClearFlags clearFlags() const { return _clearFlags; }
    void SetClearFlags(CameraClearFlags value) { _clearFlags = value; }
    std::int32_t cullingMask() const { return _cullingMask; }
    void SetCullingMask(std::int32_t value) { _cullingMask = value; }
    // Whether the camera sees that layer (0 to 31).
    bool Sees(int layer) const { return layer >= 0 && layer < 32 && (_cullingMask >> layer & 1) != 0; }

    // What Render clears to. Default (0.19, 0.3, 0.47, 0).
    const Color& backgroundColor() const { return _backgroundColor; }
    void SetBackgroundColor(const Color& value) { _backgroundColor = value; }
    // nullptr: the screen.
    RenderTexture* targetTexture() const { return _targetTexture.Get(); }
    void SetTargetTexture(RenderTexture* value) { _targetTexture = Handle<RenderTexture>(value); }

    // Renders once (see above).
    void Render();

    // The global events around every camera's render, with the camera: Add returns the
    // handler's key (never 0) for Remove; handlers run in the order added. A handler added or
    // removed while the event runs takes effect from the next render. Runtime::Reset drops
    // every handler.
    using RenderHandler = std::function<void(Camera& camera)>;
    static int AddBeforeRender(RenderHandler handler);
    static void RemoveBeforeRender(int key);
    static int AddAfterRender(RenderHandler handler);
    static void RemoveAfterRender(int key);
    // Runtime side: drops the handlers.
    static void ResetRenderEvents();
    // How many times Render ran.
    int renderCount() const { return _renders; }

    // The viewport rectangle in fractions of the screen (default 0, 0, 1, 1).
    const Rect& rect() const { return _rect; }
    void SetRect(const Rect& value) { _rect = value; }
    // The same in pixels, and its size truncated to whole pixels.
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    // pixel width / pixel height (1 for an empty rectangle).
    float aspect() const;

    // World to the camera's view space (right-handed, looking down -z): the inverse of the
    // object's placement without its scale, with z flipped.
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 cameraToWorldMatrix() const;
    // The set matrix when there is one, else the projection of the settings.
    Matrix4x4 projectionMatrix() const;
    void SetProjectionMatrix(const Matrix4x4& value);
    // Back to the projection of the settings.
    void ResetProjectionMatrix() { _projectionSet = false; }
    bool hasProjectionMatrix() const { return _projectionSet; }

    Vector3 WorldToViewportPoint(const Vector3& position) const;
    Vector3 WorldToScreenPoint(const Vector3& position) const;
    Vector3 ViewportToWorldPoint(const Vector3& position) const;
    Vector3 ScreenToWorldPoint(const Vector3& position) const;
    Vector3 ScreenToViewportPoint(const Vector3& position) const;
    Vector3 ViewportToScreenPoint(const Vector3& position) const;
    // From the near plane through the point (its z is not used).
    Ray ViewportPointToRay(const Vector3& position) const;
    Ray ScreenPointToRay(const Vector3& position) const;

    std::unique_ptr<Component> Clone() const override;

private:
    // The picture: cleared, through the image effects, into the target.
    void RenderPicture();
    // The point of view space under normalised device coordinates (nx, ny) at `distance` in
    // front of the camera.
    Vector3 ViewPoint(float nx, float ny, float distance) const;
    // The same under the set projection matrix.
    Vector3 ViewPointOfMatrix(float nx, float ny, float distance) const;
    Matrix4x4 SettingsProjection() const;

    // The last view matrix and the settings projection, each with the exact bits of what it
    // was made from: asked again with the same inputs, they are answered without being made
    // again, and so with the same result to the bit.
    struct ViewMemo {
        std::array<float, 7> placement{};  // position, rotation
        Matrix4x4 worldToCamera;
        bool valid = false;
    };
    struct ProjectionMemo {
        std::array<float, 6> settings{};  // orthographic, size, field of view, aspect, near, far
        Matrix4x4 projection;
        bool valid = false;
    };
    mutable ViewMemo _viewMemo;
    mutable ProjectionMemo _projectionMemo;

    bool _orthographic = false;
    float _orthographicSize = 5;
    float _fieldOfView = 60;
    float _near = 0.3f;
    float _far = 1000;
    float _depth = 0;
    Rect _rect{0, 0, 1, 1};
    Color _backgroundColor{0.19f, 0.3f, 0.47f, 0};
    Handle<RenderTexture> _targetTexture;
    CameraClearFlags _clearFlags = CameraClearFlags::Skybox;
    std::int32_t _cullingMask = -1;
    int _renders = 0;
    Matrix4x4 _projection;
    bool _projectionSet = false;
};

}  // namespace Engine
