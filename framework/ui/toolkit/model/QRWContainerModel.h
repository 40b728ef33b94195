#pragma once
// The layout record of a container element, and the root record of every window: its child
// records in order. The widget records (button, image, label, progress bar, scroll area,
// scroll bar, sprite, object view) derive from it.

#include <memory>
#include <string>
#include <vector>

#include "framework/ui/toolkit/model/QRWElementModel.h"

namespace Framework::QuorWin {

class QRWContainerModel : public QRWElementModel {
public:
    QRWContainerModel() = default;

    std::vector<std::shared_ptr<QRWElementModel>> Children;

    // The own rectangle grown to hold the children's union moved by the centre.
    Geometry::Rect GetLocalBounding(float parentRealScaleX, float parentRealScaleY) const override;
    // The union of the children's rectangles (with this record's own scales as the parent
    // scales) in this container's space; false and (0, 0, 0, 0) without children.
    bool GetLocalChildrenBounding(Geometry::Rect& bound) const;
    // Records the file name on this container and on every container record below it
    // (other records are left alone).
    void SetFileOrigin(const std::string& fileName);

    static void Reflect(TypeBuilder<QRWContainerModel>& t);
};

}  // namespace Framework::QuorWin

CELLBLOCK_EXTERN_TYPE(::Framework::QuorWin::QRWContainerModel)
