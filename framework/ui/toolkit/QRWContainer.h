#pragma once
// A live container element, and every window instance (the window parameter of element
// events). Its children come with the element tree.

#include "framework/ui/toolkit/QRWElement.h"

namespace Framework::QuorWin {

class QRWContainer : public QRWElement {
public:
    QRWContainer() = default;

    static void Reflect(TypeBuilder<QRWContainer>& t);
};

}  // namespace Framework::QuorWin

CELLBLOCK_EXTERN_TYPE(::Framework::QuorWin::QRWContainer)
