/*
 * Computes the rectangles of layout records, compiles their scripts on demand and registers the
 * element, container and behaviour types. Bounds recurse through the virtual GetLocalBounding: a
 * container asks each child for its rectangle, merges them and adds its own. CompiledScript caches
 * its result per record, while the two compilation events are shared by all records. SetFileOrigin
 * should run before a script is compiled, because codeContext is read at that moment.
 */
#include "framework/ui/toolkit/model/QRWElementModel.h"

#include <algorithm>

#include "framework/script/program/QuorScriptBaseProgram.h"
#include "framework/ui/toolkit/model/QRWContainerModel.h"

namespace Framework::QuorWin {

// The destructor is pure virtual to keep the class abstract, yet it needs this body because every
// derived destructor calls it.
QRWElementModel::~QRWElementModel() = default;

Geometry::Rect QRWElementModel::GetLocalBounding(float parentRealScaleX, float parentRealScaleY) const {
    return {X * parentRealScaleX - Width * 0.5f * XScale, Y * parentRealScaleY - Height * 0.5f * YScale, Width * XScale,
            Height * YScale};
}

// Child rectangles are relative to this container's centre, so they are shifted by it before
// merging. If the own rectangle spans -50 to 150, its centre is 50; a child spanning 80 to 120
// becomes 130 to 170, and the result spans -50 to 170.
Geometry::Rect QRWContainerModel::GetLocalBounding(float parentRealScaleX, float parentRealScaleY) const {
    Geometry::Rect own = QRWElementModel::GetLocalBounding(parentRealScaleX, parentRealScaleY);
    Geometry::Rect children;
    if (!GetLocalChildrenBounding(children)) return own;
    const float cx = own.x() + own.width() * 0.5f;
    const float cy = own.y() + own.height() * 0.5f;
    return Geometry::Rect::MinMaxRect(std::min(own.xMin(), children.xMin() + cx), std::min(own.yMin(), children.yMin() + cy),
                                      std::max(own.xMax(), children.xMax() + cx), std::max(own.yMax(), children.yMax() + cy));
}

bool QRWContainerModel::GetLocalChildrenBounding(Geometry::Rect& bound) const {
    // Reset first, so that a caller's old value never survives a false return.
    bound = Geometry::Rect::zero();
    bool any = false;
    for (const auto& child : Children) {
        // Null entries are skipped; a list holding nothing else counts as having no children.
        if (!child) continue;
        // Only this record's own scales are passed down; those of outer levels are not multiplied
        // in.
        const Geometry::Rect r = child->GetLocalBounding(XScale, YScale);
        // The first rectangle replaces the zero one instead of merging with it. Otherwise the
        // origin would always be included, and a single child at 80 to 120 would report 0 to 120.
        bound = any ? Geometry::Rect::MinMaxRect(std::min(bound.xMin(), r.xMin()), std::min(bound.yMin(), r.yMin()),
                                                 std::max(bound.xMax(), r.xMax()), std::max(bound.yMax(), r.yMax()))
                    : r;
        any = true;
    }
    return any;
}

void QRWContainerModel::SetFileOrigin(const std::string& fileName) {
    fileOrigin = fileName;
    // The cast yields null for a null child as well as for a record that is not a container, so
    // both are passed over.
    for (const auto& child : Children)
        if (auto* container = dynamic_cast<QRWContainerModel*>(child.get())) container->SetFileOrigin(fileName);
}

// The separator stays even when both parts are unset, giving ": ".
std::string QRWElementModel::codeContext() const {
    return fileOrigin.value_or("") + ": " + hierarchyPath.value_or("");
}

// Later changes to Script have no effect once a compilation has succeeded, since the cached
// program is returned.
std::shared_ptr<QuorScript::QuorScriptBaseProgram> QRWElementModel::CompiledScript() {
    // Tests the flag and not the pointer, because a null program is a valid cached result. A start
    // handler must not call this on the same record: the flag is still false then, and the
    // compilation would begin again.
    if (_scriptCompiled) return _compiledScript;
    if (OnCompilationStart().HasHandlers()) OnCompilationStart().Raise();
    _compiledScript = QuorScript::QuorScriptBaseProgram::CompileNewScript(Script, this, codeContext());
    // Set only after CompileNewScript returns, so an exception leaves the record uncompiled.
    _scriptCompiled = true;
    if (OnCompilationEnd().HasHandlers()) OnCompilationEnd().Raise();
    return _compiledScript;
}

// One list serves all records. As a function-local static it is built on first use, whatever the
// order in which other statics are initialised, and C++ makes that construction thread-safe.
HandlerList<>& QRWElementModel::OnCompilationStart() {
    static HandlerList<> handlers;
    return handlers;
}

HandlerList<>& QRWElementModel::OnCompilationEnd() {
    static HandlerList<> handlers;
    return handlers;
}

// typeid on the dereferenced object gives the derived type, so a label reports its own name. The
// fixed name is used only when the type is not registered.
std::string QRWElementModel::ToString() const {
    const TypeInfo* type = TypeRegistry::Instance().Find(typeid(*this));
    return (type ? type->FullName() : std::string("Framework.QuorWin.QRWElementModel")) + " - " + Id.value_or("");
}

// hierarchyPath, fileOrigin and the script cache are left out on purpose of storage: they are
// runtime state. A new stored field needs a line here too.
void QRWElementModel::Reflect(TypeBuilder<QRWElementModel>& t) {
    t.Name("Framework.QuorWin", "QRWElementModel")
        .Abstract()
        .Field("QRWBehaviors", &QRWElementModel::QRWBehaviors)
        .Field("X", &QRWElementModel::X)
        .Field("Y", &QRWElementModel::Y)
        .Field("Id", &QRWElementModel::Id)
        .Field("Width", &QRWElementModel::Width)
        .Field("Height", &QRWElementModel::Height)
        .Field("Script", &QRWElementModel::Script)
        .Field("XRotation", &QRWElementModel::XRotation)
        .Field("YRotation", &QRWElementModel::YRotation)
        .Field("ZRotation", &QRWElementModel::ZRotation)
        .Field("XScale", &QRWElementModel::XScale)
        .Field("YScale", &QRWElementModel::YScale)
        .Field("Opacity", &QRWElementModel::Opacity)
        .Field("TouchTolerance", &QRWElementModel::TouchTolerance)
        .Field("Anchor", &QRWElementModel::Anchor)
        .Field("AutoScaleWithAspectRatio", &QRWElementModel::AutoScaleWithAspectRatio)
        .Field("AutoPositionWithAspectRatio", &QRWElementModel::AutoPositionWithAspectRatio)
        .Field("RightMargin", &QRWElementModel::RightMargin)
        .Field("LeftMargin", &QRWElementModel::LeftMargin)
        .Field("TopMargin", &QRWElementModel::TopMargin)
        .Field("BottomMargin", &QRWElementModel::BottomMargin)
        .Field("BorderXPadding", &QRWElementModel::BorderXPadding)
        .Field("BorderYPadding", &QRWElementModel::BorderYPadding)
        .Field("StretchId", &QRWElementModel::StretchId)
        .Field("StretchStyle", &QRWElementModel::StretchStyle)
        .Field("Color", &QRWElementModel::Color)
        .Field("Style", &QRWElementModel::Style)
        .Field("Enabled", &QRWElementModel::Enabled)
        .Field("Visible", &QRWElementModel::Visible);
}

void QRWContainerModel::Reflect(TypeBuilder<QRWContainerModel>& t) {
    t.Name("Framework.QuorWin", "QRWContainerModel")
        .Base<QRWElementModel>()
        .Constructor<>()
        .Field("Children", &QRWContainerModel::Children);
}

// The one-argument constructor takes a plain string, so Type is set even when that string is
// empty.
void QRWBehaviorModel::Reflect(TypeBuilder<QRWBehaviorModel>& t) {
    t.Name("Framework.QuorWin", "QRWBehaviorModel")
        .Constructor<>()
        .Constructor<std::string>({"type"})
        .Field("Type", &QRWBehaviorModel::Type);
}

}  // namespace Framework::QuorWin

// Counterparts of the CELLBLOCK_EXTERN_TYPE lines that close the three record headers.
CELLBLOCK_INSTANTIATE_TYPE(::Framework::QuorWin::QRWElementModel)
CELLBLOCK_INSTANTIATE_TYPE(::Framework::QuorWin::QRWContainerModel)
CELLBLOCK_INSTANTIATE_TYPE(::Framework::QuorWin::QRWBehaviorModel)
