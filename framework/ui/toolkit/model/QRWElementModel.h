#pragma once
// The layout record of one window element, as layout files hold it: the abstract base of
// the layout model family (QRWContainerModel and its widgets, QRWReferenceModel,
// QRWSkeletonModel, QRWToggleModel). Records are plain data held by std::shared_ptr; the
// window registry owns the root records and, through Children, their trees. Records are
// never copied.
//
// Fields hold colour texts (Color and the widgets' colour fields) and anchor texts as given;
// they are parsed where they are used. Positions are of the element's centre relative to
// its parent's, in layout units, x to the right and y up.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/HandlerList.h"
#include "core/util/Rect.h"
#include "framework/data/TypeInstance.h"
#include "framework/ui/toolkit/model/QRWBehaviorModel.h"
#include "framework/ui/toolkit/model/QRWLayoutEnums.h"

namespace QuorScript {
class QuorScriptBaseProgram;
}

namespace Framework::QuorWin {

class QRWElementModel {
public:
    QRWElementModel(const QRWElementModel&) = delete;
    QRWElementModel& operator=(const QRWElementModel&) = delete;
    virtual ~QRWElementModel() = 0;

    // Behaviours to attach to the element, in order.
    std::vector<std::shared_ptr<QRWBehaviorModel>> QRWBehaviors;
    float X = 0;
    float Y = 0;
    // The element's id; a window's root id is the window's name.
    std::optional<std::string> Id;
    // The unscaled size.
    float Width = 200;
    float Height = 50;
    // The source text of the element's script.
    std::optional<std::string> Script;
    // Local rotations, degrees.
    float XRotation = 0;
    float YRotation = 0;
    float ZRotation = 0;
    float XScale = 1;
    float YScale = 1;
    float Opacity = 1;
    // The factor applied to the element's touch area.
    float TouchTolerance = 1;
    // Anchor flag names ("Top, Left"), "None", or absent for no anchoring.
    std::optional<std::string> Anchor;
    // Scale, and position, with the screen's aspect adapter.
    bool AutoScaleWithAspectRatio = false;
    bool AutoPositionWithAspectRatio = false;
    float RightMargin = 0;
    float LeftMargin = 0;
    float TopMargin = 0;
    float BottomMargin = 0;
    // The padding kept when stretching to the stretch target.
    std::int32_t BorderXPadding = 0;
    std::int32_t BorderYPadding = 0;
    // The id of the descendant whose size the element stretches to; absent or empty: none.
    std::optional<std::string> StretchId;
    QRWStretch StretchStyle = QRWStretch::Both;
    std::optional<std::string> Color;
    // The name of the object template the element's scene object is made from.
    std::optional<std::string> Style;
    bool Enabled = true;
    bool Visible = true;

    // Not stored in layout files.
    // The ids from the window's root down to this record joined with "."; set by the window
    // registry.
    std::optional<std::string> hierarchyPath;
    // The layout file the record came from (QRWContainerModel::SetFileOrigin).
    std::optional<std::string> fileOrigin;
    // The file origin and the hierarchy path joined by ": " (unset parts empty): put in
    // front of the script's compile errors.
    std::string codeContext() const;
    // The record's script, compiled on first use with the record as its element context
    // (its type decides the events a function may handle) and cached; none for an empty
    // text. A compile error reaches the caller and nothing is cached: the next use compiles
    // again. Main thread only.
    std::shared_ptr<QuorScript::QuorScriptBaseProgram> CompiledScript();
    // Raised around every compilation of a record's script (an empty script included), on the
    // main thread; End only when the compilation succeeded. Subscribing is safe from any
    // thread.
    static HandlerList<>& OnCompilationStart();
    static HandlerList<>& OnCompilationEnd();

    // The record's full class name, " - ", then the Id ("Framework.QuorWin.QRWLabelModel - ok").
    virtual std::string ToString() const;
    // The record's rectangle in its parent's space (minimum corner and size): centred on
    // (X, Y) scaled by the parent's scales, sized by its own scales.
    virtual Geometry::Rect GetLocalBounding(float parentRealScaleX, float parentRealScaleY) const;

    static void Reflect(TypeBuilder<QRWElementModel>& t);

protected:
    QRWElementModel() = default;

private:
    bool _scriptCompiled = false;
    std::shared_ptr<QuorScript::QuorScriptBaseProgram> _compiledScript;
};

}  // namespace Framework::QuorWin

CELLBLOCK_EXTERN_TYPE(::Framework::QuorWin::QRWElementModel)
