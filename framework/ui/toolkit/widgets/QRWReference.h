#pragma once
// Where and how a registered window is embedded in another: Resolve builds the window's
// element tree and dresses its root with the placement of the reference record. Not an
// element itself; the factory uses it for reference records and to resolve windows by name.
//
// A registered window record holds its root element's record as its first child.
//
// Main thread only.

#include <memory>
#include <optional>
#include <string>

#include "framework/ui/toolkit/elements/QRWElement.h"
#include "framework/ui/toolkit/model/QRWReferenceModel.h"

namespace Framework::QuorWin {

class QRWReference {
public:
    QRWReference() = default;
    explicit QRWReference(std::string windowId) : WindowId(std::move(windowId)) {}
    // Takes the record's WindowId and AllowResize.
    explicit QRWReference(std::shared_ptr<QRWReferenceModel> model);

    // The registered window to embed.
    std::optional<std::string> WindowId;
    // The embedded root takes the reference record's Width and Height instead of its own.
    bool AllowResize = false;
    // The embedded root keeps its own record's anchor and margins.
    bool UseNewModel = false;

    // The window's root element with its whole subtree. With a reference record: its id,
    // position, opacity, colour (when not empty), anchor, margins, visibility, enabled state
    // and compiled script (when it has one) replace the window's own. A window the window
    // manager does not know, or one without root element, is an InvalidOperationException.
    std::shared_ptr<QRWElement> Resolve();

private:
    std::shared_ptr<QRWReferenceModel> _model;
};

}  // namespace Framework::QuorWin
