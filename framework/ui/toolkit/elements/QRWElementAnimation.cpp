// The element's side of window animations: they are taken and not played.

#include "core/Log.h"
#include "framework/ui/toolkit/elements/QRWElement.h"

namespace Framework::QuorWin {

namespace {

void NotPlayed() {
    Log::Error("Called AnimateElement, this needs to be updated if used");
}

}  // namespace

void QRWElement::AnimateElement(const std::shared_ptr<QRWAnimation>&) {
    NotPlayed();
}

void QRWElement::AnimateElement(const std::shared_ptr<QRWAnimation>&, const QRWAnimationEnd&) {
    NotPlayed();
}

void QRWElement::AnimateElement(std::span<const std::shared_ptr<QRWAnimation>>) {
    NotPlayed();
}

void QRWElement::AnimateElement(std::span<const std::shared_ptr<QRWAnimation>>, const QRWAnimationEnd&) {
    NotPlayed();
}

}  // namespace Framework::QuorWin
