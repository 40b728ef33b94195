#pragma once
// The map from scene objects to the live elements that own them, held weakly.

#include <memory>

#include "platform/engine/GameObject.h"

namespace Framework::QuorWin {
class QRWElement;
}

namespace Framework::QuorWin::Internal {

class ElementLinks {
public:
    static void Link(const Engine::GameObject* sceneObject, std::weak_ptr<QRWElement> element);
    // Removes the entry of the scene object while it names that element.
    static void Unlink(const Engine::GameObject* sceneObject, const QRWElement* element);
    static std::shared_ptr<QRWElement> Find(const Engine::GameObject* sceneObject);
    static std::size_t Count();
};

}  // namespace Framework::QuorWin::Internal
