#pragma once
// A 2D hinge joint: pins its object's rigid body (attachedRigidbody) at an anchor of the
// object's local plane to another body (connectedBody; none pins it to the world). There is
// no solver: the joint only carries its settings.

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Rigidbody2D.h"
#include "platform/engine/Vector2.h"

namespace Engine {

class HingeJoint2D final : public Component {
public:
    // The rigid body of the joint's object, or nullptr.
    Rigidbody2D* attachedRigidbody() const { return gameObject()->GetComponent<Rigidbody2D>(); }
    Rigidbody2D* connectedBody() const { return _connectedBody.Get(); }
    void SetConnectedBody(const Rigidbody2D* body) { _connectedBody = Handle<Rigidbody2D>(body); }
    const Vector2& anchor() const { return _anchor; }
    void SetAnchor(const Vector2& value) { _anchor = value; }

    std::unique_ptr<Component> Clone() const override {
        auto copy = std::make_unique<HingeJoint2D>();
        copy->_anchor = _anchor;
        return copy;
    }

private:
    Handle<Rigidbody2D> _connectedBody;
    Vector2 _anchor;
};

}  // namespace Engine
