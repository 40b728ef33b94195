/*
 * Turns an object from the rotation read on its first update, computing each pose from that stored
 * start and not from the previous frame, so rounding errors do not pile up.
 */
#include "platform/tween/internal/RotateTweener.h"

#include <cmath>

#include "platform/engine/Transform.h"

namespace Tween {

namespace {

// The same angle in (−180, 180].
float ShortestTurn(float degrees) {
    // fmod keeps the sign and stays within one turn, so a single correction is enough: 350 becomes
    // -10, -270 becomes 90.
    float turn = std::fmod(degrees, 360.0f);
    if (turn > 180) turn -= 360;
    if (turn <= -180) turn += 360;
    return turn;
}

}  // namespace

void RotateTweener::Apply(float progress) {
    Engine::GameObject* object = _object.Get();
    if (object == nullptr) return;
    Engine::Transform& transform = *object->transform();
    if (!_started) {
        _started = true;
        _startRotation = transform.localRotation();
        _startAngles = transform.localEulerAngles();
        // From 350 to 10 this is -340; ShortestWay makes it 20, BeyondFullTurn keeps it.
        const Engine::Vector3 turn = _end - _startAngles;
        _turn = _mode == RotateMode::ShortestWay
                    ? Engine::Vector3{ShortestTurn(turn.x), ShortestTurn(turn.y), ShortestTurn(turn.z)}
                    : turn;
    }
    const float share = progress >= 1 ? 1.0f : Eased(progress);
    switch (_mode) {
        case RotateMode::ShortestWay:
        case RotateMode::BeyondFullTurn:
            transform.SetLocalEulerAngles(_startAngles + _turn * share);
            break;
        case RotateMode::AddWorldAxes:
            // The two Add modes differ only in the order of this product.
            transform.SetLocalRotation(Engine::Quaternion::Euler(_end * share) * _startRotation);
            break;
        case RotateMode::AddLocalAxes:
            transform.SetLocalRotation(_startRotation * Engine::Quaternion::Euler(_end * share));
            break;
    }
}

}  // namespace Tween
