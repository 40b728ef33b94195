/*
 * Describes the live element and container classes to the type registry; of the element's members
 * only isDestroyed is listed as a field, and script is left out.
 */
#include "framework/ui/toolkit/QRWElement.h"

#include "framework/ui/toolkit/QRWContainer.h"

namespace Framework::QuorWin {

void QRWElement::Reflect(TypeBuilder<QRWElement>& t) {
    t.Name("Framework.QuorWin", "QRWElement").Constructor<>().Field("isDestroyed", &QRWElement::isDestroyed);
}

void QRWContainer::Reflect(TypeBuilder<QRWContainer>& t) {
    t.Name("Framework.QuorWin", "QRWContainer").Base<QRWElement>().Constructor<>();
}

}  // namespace Framework::QuorWin

CELLBLOCK_INSTANTIATE_TYPE(::Framework::QuorWin::QRWElement)
CELLBLOCK_INSTANTIATE_TYPE(::Framework::QuorWin::QRWContainer)
