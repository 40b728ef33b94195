/*
 * Keeps one on/off state and pushes it to the kit's toggle. Active is the source of truth: it is
 * taken from a record or another toggle, inverted by Toggle, and written to the kit's widget in
 * UpdateWidgets; nothing flows back from the widget. Without a kit toggle on the scene object the
 * state is still kept and just not shown.
 */
#include "framework/ui/toolkit/widgets/QRWToggle.h"

#include "framework/ui/toolkit/model/QRWToggleModel.h"
#include "platform/base/Exception.h"
#include "platform/base/Rounding.h"
#include "platform/widgets/Widget.h"

namespace Framework::QuorWin {

void QRWToggle::Reflect(TypeBuilder<QRWToggle>& t) {
    t.Name("Framework.QuorWin", "QRWToggle")
        .Base<QRWElement>()
        .Constructor<>()
        .Field("Active", &QRWToggle::Active)
        .Method("Toggle", &QRWToggle::Toggle);
}

void QRWToggle::InitializeOwn(const std::shared_ptr<QRWElementModel>& model, QRWElement* source) {
    QRWElement::InitializeOwn(model, source);
    if (model) {
        if (const auto* m = dynamic_cast<const QRWToggleModel*>(model.get())) Active = m->Active;
    } else if (source) {
        const auto* other = dynamic_cast<const QRWToggle*>(source);
        if (!other) throw Base::ArgumentException("Invalid argument, element is not a QRWToggle", "element");
        Active = other->Active;
    }
    Engine::GameObject* o = SceneObject();
    Widgets::Toggle* toggle = o ? o->GetComponent<Widgets::Toggle>() : nullptr;
    _toggle = Engine::MakeHandle(toggle);
    // A copied template names its own sprite by the child's name.
    if (toggle && !toggle->activeSprite())
        if (Engine::GameObject* sprite = FindSceneObjectChild(ActiveSpriteName))
            toggle->SetActiveSprite(sprite->GetComponent<Widgets::Widget>());
}

void QRWToggle::Toggle() {
    // Inverted before Update, so that the pass it starts shows the new state.
    Active = !Active;
    Update();
}

void QRWToggle::DoUpdate() {
    QRWElement::DoUpdate();
    UpdateWidgets();
}

void QRWToggle::UpdateWidgets() {
    QRWElement::UpdateWidgets();
    Widgets::Toggle* toggle = _toggle.Get();
    if (!toggle) return;
    toggle->SetValue(Active);
    // The sprite may still be missing when neither the toggle nor a child named ActiveSpriteName
    // supplied one.
    if (Widgets::Widget* sprite = toggle->activeSprite()) {
        sprite->SetWidth(Base::TruncateToInt(Width));
        sprite->SetHeight(Base::TruncateToInt(Height));
    }
}

}  // namespace Framework::QuorWin

CELLBLOCK_INSTANTIATE_TYPE(::Framework::QuorWin::QRWToggle)
