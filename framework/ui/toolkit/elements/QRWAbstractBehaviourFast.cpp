/*
 * Describes the plain-object behaviour base as an abstract type, which fast classes name as their
 * Base when registering.
 */
#include "framework/ui/toolkit/elements/QRWAbstractBehaviourFast.h"

namespace Framework::QuorWin {

void QRWAbstractBehaviourFast::Reflect(TypeBuilder<QRWAbstractBehaviourFast>& t) {
    t.Name("Framework.QuorWin", "QRWAbstractBehaviourFast").Abstract();
}

}  // namespace Framework::QuorWin

CELLBLOCK_INSTANTIATE_TYPE(::Framework::QuorWin::QRWAbstractBehaviourFast)
