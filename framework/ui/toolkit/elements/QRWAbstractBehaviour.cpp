/*
 * Describes the component behaviour base as an abstract type, the parent that Describe gives
 * behaviour classes by default.
 */
#include "framework/ui/toolkit/elements/QRWAbstractBehaviour.h"

namespace Framework::QuorWin {

void QRWAbstractBehaviour::Reflect(TypeBuilder<QRWAbstractBehaviour>& t) {
    t.Name("Framework.QuorWin", "QRWAbstractBehaviour").Abstract();
}

}  // namespace Framework::QuorWin

CELLBLOCK_INSTANTIATE_TYPE(::Framework::QuorWin::QRWAbstractBehaviour)
