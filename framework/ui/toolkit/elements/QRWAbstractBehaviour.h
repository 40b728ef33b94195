#pragma once
// The base of element behaviours that are engine components: one lives on its element's
// scene object (added by the element, or carried by the object template) and also gets the
// engine's own hooks. The element's hooks do nothing unless a class overrides them.
//
// A behaviour class is found by its full name in the type registry ("Behaviors.Carousel")
// and added to a scene object by its C++ class, so each class is described through
// Describe, which also registers it with the engine's component makers:
//
//   class Carousel : public QRWAbstractBehaviour { ...
//       static void Reflect(TypeBuilder<Carousel>& t) { QRWAbstractBehaviour::Describe(t, "Behaviors", "Carousel"); }
//   };

#include <memory>
#include <string>

#include "framework/data/TypeInstance.h"
#include "framework/ui/toolkit/elements/QRWAbstractBehaviourInterface.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/ComponentTypes.h"

namespace Framework::QuorWin {

class QRWAbstractBehaviour : public Engine::Behaviour, public QRWAbstractBehaviourInterface {
public:
    QRWAbstractBehaviour() = default;

    // Names a behaviour component class, gives it its base (QRWAbstractBehaviour or a
    // behaviour class between) and lets the engine make it.
    template <class T, class Parent = QRWAbstractBehaviour>
    static TypeBuilder<T>& Describe(TypeBuilder<T>& t, std::string nameSpace, std::string name) {
        Engine::ComponentTypes::Register<T>();
        return t.Name(std::move(nameSpace), std::move(name)).template Base<Parent>();
    }

    static void Reflect(TypeBuilder<QRWAbstractBehaviour>& t);
};

}  // namespace Framework::QuorWin

CELLBLOCK_EXTERN_TYPE(::Framework::QuorWin::QRWAbstractBehaviour)
