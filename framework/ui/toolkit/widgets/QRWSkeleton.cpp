/*
 * Carries skeletal animation settings as plain fields, filled from a record or from another
 * skeleton and afterwards changed by scripts through the reflected members. A record takes
 * precedence when both sources are given, and copying is the path that also resolves assets at
 * once.
 */
#include "framework/ui/toolkit/widgets/QRWSkeleton.h"

#include <utility>

#include "framework/ui/toolkit/model/QRWSkeletonModel.h"
#include "platform/base/Exception.h"

namespace Framework::QuorWin {

void QRWSkeleton::Reflect(TypeBuilder<QRWSkeleton>& t) {
    t.Name("Framework.QuorWin", "QRWSkeleton")
        .Base<QRWElement>()
        .Constructor<>()
        .Field("AnimationName", &QRWSkeleton::AnimationName)
        .Field("Loop", &QRWSkeleton::Loop)
        .Field("Scale", &QRWSkeleton::Scale)
        .Method("PlayAnimationOnce", &QRWSkeleton::PlayAnimationOnce, {"animation", "idle"});
}

void QRWSkeleton::PlayAnimationOnce(std::optional<std::string> animation, std::optional<std::string> idle) {
    defaultAnimation = std::move(idle);
    AnimationName = std::move(animation);
}

void QRWSkeleton::InitializeOwn(const std::shared_ptr<QRWElementModel>& model, QRWElement* source) {
    if (model) {
        const auto* skeleton = dynamic_cast<const QRWSkeletonModel*>(model.get());
        if (!skeleton) return;
        AnimationName = skeleton->AnimationName;
        Loop = skeleton->Loop;
        Scale = skeleton->Scale;
    } else if (source) {
        InitializeFromSkeleton(*source);
    }
}

void QRWSkeleton::InitializeFromSkeleton(QRWElement& source) {
    auto* skeleton = dynamic_cast<QRWSkeleton*>(&source);
    // The pointer cast gives null for another element class, and the throw comes before any field
    // is written.
    if (!skeleton) throw Base::ArgumentException("Invalid argument, element is not a QRWSkeleton", "element");
    AnimationName = skeleton->AnimationName;
    Loop = skeleton->Loop;
    Scale = skeleton->Scale;
    // Comes last, so that assets are resolved with the copied settings in place.
    ResolveAsset();
}

}  // namespace Framework::QuorWin

CELLBLOCK_INSTANTIATE_TYPE(::Framework::QuorWin::QRWSkeleton)
