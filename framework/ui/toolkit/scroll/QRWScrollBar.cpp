/*
 * Looks up the bar and thumb components at initialisation and pushes direction and colour to them
 * on each update. InitializeOwn fills the two handles and copies the settings from a model or from
 * another bar; UpdateWidgets then applies them, so it relies on that lookup having run. When the
 * scene object lacks a component its handle stays empty and the matching step is skipped.
 */
#include "framework/ui/toolkit/scroll/QRWScrollBar.h"

#include "framework/ui/toolkit/model/QRWScrollBarModel.h"
#include "framework/ui/toolkit/windows/QRWUtils.h"
#include "platform/base/Exception.h"

namespace Framework::QuorWin {

void QRWScrollBar::Reflect(TypeBuilder<QRWScrollBar>& t) {
    t.Name("Framework.QuorWin", "QRWScrollBar").Base<QRWContainer>().Constructor<>();
}

void QRWScrollBar::InitializeOwn(const std::shared_ptr<QRWElementModel>& model, QRWElement* source) {
    // The type check comes before the base call, so a wrong source throws with nothing changed,
    // and it makes the static_cast below valid. With a model present the settings come from the
    // model instead.
    if (!model && source && !dynamic_cast<const QRWScrollBar*>(source))
        throw Base::ArgumentException("Invalid argument, element is not a QRWScrollBar", "element");
    QRWContainer::InitializeOwn(model, source);
    Engine::GameObject* o = SceneObject();
    _scrollBar = Engine::MakeHandle(o ? o->GetComponent<Widgets::ScrollBar>() : nullptr);
    Engine::GameObject* foreground = FindSceneObjectChild(ForegroundName);
    _foreground = Engine::MakeHandle(foreground ? foreground->GetComponent<Widgets::Widget>() : nullptr);
    // A foreground widget the bar already has is kept.
    if (Widgets::ScrollBar* bar = _scrollBar.Get(); bar && !bar->foregroundWidget()) bar->SetForegroundWidget(_foreground.Get());
    Direction = QRWScrollBarDirection::LeftToRight;
    if (model) {
        if (const auto* m = dynamic_cast<const QRWScrollBarModel*>(model.get())) {
            Direction = m->Direction;
            ScrollIndicatorColor = m->ScrollIndicatorColor;
        }
    } else if (source) {
        const auto* bar = static_cast<const QRWScrollBar*>(source);
        Direction = bar->Direction;
        ScrollIndicatorColor = bar->ScrollIndicatorColor;
    }
}

void QRWScrollBar::DoUpdate() {
    QRWContainer::DoUpdate();
    UpdateWidgets();
}

void QRWScrollBar::UpdateWidgets() {
    QRWContainer::UpdateWidgets();
    if (Widgets::ScrollBar* bar = _scrollBar.Get()) bar->SetFillDirection(QRWUtils::ConvertFillDirection(Direction));
    if (ScrollIndicatorColor && !ScrollIndicatorColor->empty())
        if (Widgets::Widget* thumb = _foreground.Get()) thumb->SetColor(QRWUtils::ColorFromString(ScrollIndicatorColor, Opacity()));
}

}  // namespace Framework::QuorWin

CELLBLOCK_INSTANTIATE_TYPE(::Framework::QuorWin::QRWScrollBar)
