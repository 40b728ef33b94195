#pragma once
// The base of element behaviours that are plain objects, owned only by their element's list
// (no engine component, no engine hooks). A fast class can stand in for a component class:
// the element then makes the fast one instead, and when an object template carries the
// component, InitFrom copies the component's settings into the new fast behaviour before
// the component is destroyed. Every hook does nothing here.
//
// Fast classes are described with this base and a parameterless constructor:
//   t.Name("Behaviors", "ClickScaleFast").Base<QRWAbstractBehaviourFast>();

#include <memory>

#include "framework/data/TypeInstance.h"
#include "framework/ui/toolkit/elements/QRWAbstractBehaviourInterface.h"

namespace Framework::QuorWin {

class QRWAbstractBehaviour;

class QRWAbstractBehaviourFast : public QRWAbstractBehaviourInterface {
public:
    // Copies the settings of the component this behaviour replaces.
    virtual void InitFrom(QRWAbstractBehaviour& behaviorRef) { (void)behaviorRef; }

    static void Reflect(TypeBuilder<QRWAbstractBehaviourFast>& t);
};

}  // namespace Framework::QuorWin

CELLBLOCK_EXTERN_TYPE(::Framework::QuorWin::QRWAbstractBehaviourFast)
