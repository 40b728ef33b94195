/*
 * Resolves a window id to a live element tree: the window manager supplies the record, the factory
 * builds the tree from its first child, and the reference record then overwrites the placement of
 * the new root. A window that cannot be found throws before anything is built, and without a
 * reference record the factory's tree is returned untouched.
 */
#include "framework/ui/toolkit/widgets/QRWReference.h"

#include <utility>

#include "framework/ui/toolkit/elements/QRWFactory.h"
#include "framework/ui/toolkit/model/QRWContainerModel.h"
#include "framework/ui/toolkit/windows/QRWUtils.h"
#include "framework/ui/toolkit/windows/QRWWindowManager.h"
#include "platform/base/Exception.h"

namespace Framework::QuorWin {

namespace {

void TakeAnchorAndMargins(QRWElement& element, const QRWElementModel& from) {
    element.Anchor = QRWUtils::ConvertAnchorBitField(from.Anchor);
    element.RightMargin = from.RightMargin;
    element.LeftMargin = from.LeftMargin;
    element.BottomMargin = from.BottomMargin;
    element.TopMargin = from.TopMargin;
}

}  // namespace

// Resolve reads these two copies rather than the record, so changing them after construction takes
// effect.
QRWReference::QRWReference(std::shared_ptr<QRWReferenceModel> model) : _model(std::move(model)) {
    if (_model) {
        WindowId = _model->WindowId;
        AllowResize = _model->AllowResize;
    }
}

std::shared_ptr<QRWElement> QRWReference::Resolve() {
    const QRWWindowManager* manager = QRWWindowManager::Instance();
    // A missing manager ends in the same exception as an unknown window.
    std::shared_ptr<QRWContainerModel> window = manager ? manager->GetModel(WindowId) : nullptr;
    if (!window) throw Base::InvalidOperationException("Window '" + WindowId.value_or("") + "' is not registered");
    if (window->Children.empty() || !window->Children[0])
        throw Base::InvalidOperationException("Window '" + WindowId.value_or("") + "' has no root element");
    const std::shared_ptr<QRWElementModel> root = window->Children[0];
    std::shared_ptr<QRWElement> element = QRWFactory::Create(root);
    if (!_model) return element;

    const QRWReferenceModel& m = *_model;
    element->SetId(m.Id);
    element->X = m.X;
    element->Y = m.Y;
    element->SetOpacity(m.Opacity);
    if (AllowResize) {
        element->Width = m.Width;
        element->Height = m.Height;
    }
    if (m.Color && !m.Color->empty()) element->Color = m.Color;
    TakeAnchorAndMargins(*element, m);
    element->SetVisible(m.Visible);
    element->SetEnabled(m.Enabled);
    // Runs after the reference's values and puts the root record's back: with LeftMargin 10 in the
    // reference and 4 in the root record, the result is 4.
    if (UseNewModel) TakeAnchorAndMargins(*element, *root);
    if (auto script = _model->CompiledScript()) element->SetScript(std::move(script));
    return element;
}

}  // namespace Framework::QuorWin
