#pragma once
// The layout record of one window element, as layout files hold it: the abstract base of
// the layout model family (QRWContainerModel and its widgets, QRWReferenceModel,
// QRWSkeletonModel, QRWToggleModel). Records are plain data held by std::shared_ptr; the
// window registry owns the root records and, through Children, their trees. Records are
// never copied.
//
// The fields held so far are those the window registry and element scripts use; every
// other field of a layout file is skipped when it is read.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/data/TypeInstance.h"
#include "framework/ui/toolkit/QRWBehaviorModel.h"

namespace Framework::QuorWin {

class QRWElementModel {
public:
    QRWElementModel(const QRWElementModel&) = delete;
    QRWElementModel& operator=(const QRWElementModel&) = delete;
    virtual ~QRWElementModel() = 0;

    // Behaviours to attach to the element, in order.
    std::vector<std::shared_ptr<QRWBehaviorModel>> QRWBehaviors;
    // The element's id; a window's root id is the window's name.
    std::optional<std::string> Id;
    float Width = 200;
    float Height = 50;
    // The source text of the element's script.
    std::optional<std::string> Script;

    // The record's full class name, " - ", then the Id ("Framework.QuorWin.QRWLabelModel - ok").
    virtual std::string ToString() const;

    static void Reflect(TypeBuilder<QRWElementModel>& t);

protected:
    QRWElementModel() = default;
};

}  // namespace Framework::QuorWin

CELLBLOCK_EXTERN_TYPE(::Framework::QuorWin::QRWElementModel)
