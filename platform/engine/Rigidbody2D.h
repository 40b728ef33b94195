#pragma once
// A 2D rigid body. Nothing moves it (there is no solver): it records the forces and torques
// applied to it, in order, with how each was meant to act, for the program (or a test) to
// read. Copies start with no record.

#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Vector2.h"

namespace Engine {

// How an applied force or torque acts: continuously (over the physics step) or at once.
enum class ForceMode2D { Force = 0, Impulse = 1 };

class Rigidbody2D final : public Component {
public:
    struct AppliedForce {
        Vector2 force;
        ForceMode2D mode = ForceMode2D::Force;
        friend bool operator==(const AppliedForce&, const AppliedForce&) = default;
    };
    struct AppliedTorque {
        float torque = 0;
        ForceMode2D mode = ForceMode2D::Force;
        friend bool operator==(const AppliedTorque&, const AppliedTorque&) = default;
    };

    void AddForce(const Vector2& force, ForceMode2D mode = ForceMode2D::Force) { _forces.push_back({force, mode}); }
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force) { _torques.push_back({torque, mode}); }
    const std::vector<AppliedForce>& forces() const { return _forces; }
    const std::vector<AppliedTorque>& torques() const { return _torques; }

    // Scale of the global gravity on this body (default 1).
    float gravityScale() const { return _gravityScale; }
    void SetGravityScale(float value) { _gravityScale = value; }
    bool isKinematic() const { return _isKinematic; }
    void SetIsKinematic(bool value) { _isKinematic = value; }

    std::unique_ptr<Component> Clone() const override {
        auto copy = std::make_unique<Rigidbody2D>();
        copy->_gravityScale = _gravityScale;
        copy->_isKinematic = _isKinematic;
        return copy;
    }

private:
    std::vector<AppliedForce> _forces;
    std::vector<AppliedTorque> _torques;
    float _gravityScale = 1;
    bool _isKinematic = false;
};

}  // namespace Engine
