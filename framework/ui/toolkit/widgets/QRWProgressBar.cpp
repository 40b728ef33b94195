/*
 * Keeps an element's progress values and the kit's progress bar on its scene object in step. The
 * setters store a value and pass it to the bar; a change in the bar comes back through OnChange,
 * which stores it and calls the layout's function. Each layout pass compares the stored values
 * with the bar and pushes them again where they differ. Without a bar the values are only stored.
 * The bar handle has to be set before the first value is applied, and the listeners are removed
 * when the element goes.
 */
#include "framework/ui/toolkit/widgets/QRWProgressBar.h"

#include "framework/ui/toolkit/model/QRWProgressBarModel.h"
#include "framework/ui/toolkit/windows/QRWUtils.h"
#include "platform/base/Exception.h"
#include "platform/widgets/Widget.h"

namespace Framework::QuorWin {

// ProgressionColor is a stored string that takes effect in the next UpdateWidgets, while the two
// colour properties read and write the bar's widgets directly.
void QRWProgressBar::Reflect(TypeBuilder<QRWProgressBar>& t) {
    t.Name("Framework.QuorWin", "QRWProgressBar")
        .Base<QRWContainer>()
        .Constructor<>()
        .Field("ProgressionColor", &QRWProgressBar::ProgressionColor)
        .Property("Value", &QRWProgressBar::Value, &QRWProgressBar::SetValue)
        .Property("MiddleValue", &QRWProgressBar::MiddleValue, &QRWProgressBar::SetMiddleValue)
        .Property("ProgressColor", &QRWProgressBar::ProgressColor, &QRWProgressBar::SetProgressColor)
        .Property("ProgressBackgroundColor", &QRWProgressBar::ProgressBackgroundColor,
                  &QRWProgressBar::SetProgressBackgroundColor);
}

QRWProgressBar::~QRWProgressBar() { StopListening(); }

// ---- Construction -------------------------------------------------------------------------

void QRWProgressBar::InitializeOwn(const std::shared_ptr<QRWElementModel>& model, QRWElement* source) {
    // Checked before the container copies anything of the source.
    if (!model && source && !dynamic_cast<const QRWProgressBar*>(source))
        throw Base::ArgumentException("Invalid argument, element is not a QRWProgressBar", "element");
    QRWContainer::InitializeOwn(model, source);
    value = 0;
    middleValue = 0;
    Engine::GameObject* o = SceneObject();
    Widgets::ProgressBar* bar = o ? o->GetComponent<Widgets::ProgressBar>() : nullptr;
    _progressBar = Engine::MakeHandle(bar);
    if (bar) {
        // A copied template names its own widgets by the children's names.
        auto widgetOf = [this](const char* name) {
            Engine::GameObject* child = FindSceneObjectChild(name);
            return child ? child->GetComponent<Widgets::Widget>() : nullptr;
        };
        // Only missing links are filled in, so widgets the bar already refers to are kept.
        if (!bar->foregroundWidget()) bar->SetForegroundWidget(widgetOf(ForegroundName));
        if (!bar->backgroundWidget()) bar->SetBackgroundWidget(widgetOf(BackgroundName));
    }
    if (model) {
        if (const auto* m = dynamic_cast<const QRWProgressBarModel*>(model.get())) {
            SetValue(m->Value);
            ProgressionColor = m->ProgressionColor;
        }
    } else if (source) {
        InitializeFromProgressBar(static_cast<const QRWProgressBar&>(*source));
    }
    if (bar) {
        // The handlers hold the element weakly: a bar outliving it calls nothing.
        std::weak_ptr<QRWElement> self = weak_from_this();
        // Registered after the initial value has been set, so that first assignment is not
        // reported as a progress change.
        _changeKey = bar->AddOnChange([self] {
            if (auto e = self.lock()) static_cast<QRWProgressBar&>(*e).OnChange();
        });
        _dragFinishedKey = bar->AddOnDragFinished([self] {
            if (auto e = self.lock()) static_cast<QRWProgressBar&>(*e).OnDragFinished();
        });
    }
}

void QRWProgressBar::InitializeFromProgressBar(const QRWProgressBar& other) {
    // Goes through SetValue so that the new element's own bar receives the value as well.
    SetValue(other.value);
    ProgressionColor = other.ProgressionColor;
}

// ---- Values -------------------------------------------------------------------------------

void QRWProgressBar::SetValue(float v) {
    // Stored first: if the bar reports the change, OnChange then overwrites value with what the
    // bar really holds.
    value = v;
    if (Widgets::ProgressBar* bar = _progressBar.Get()) bar->SetValue(v);
}

void QRWProgressBar::SetMiddleValue(float v) {
    middleValue = v;
    if (Widgets::ProgressBar* bar = _progressBar.Get()) bar->SetMiddleValue(v);
}

Widgets::Widget* QRWProgressBar::BarWidget(bool foreground) const {
    Widgets::ProgressBar* bar = _progressBar.Get();
    if (!bar) return nullptr;
    return foreground ? bar->foregroundWidget() : bar->backgroundWidget();
}

Engine::Color QRWProgressBar::ProgressColor() const {
    Widgets::Widget* w = BarWidget(true);
    // White stands in when there is no bar or it has no such widget; the setter does nothing in
    // that case.
    return w ? w->color() : Engine::Color::white();
}

void QRWProgressBar::SetProgressColor(const Engine::Color& color) {
    if (Widgets::Widget* w = BarWidget(true)) w->SetColor(color);
}

Engine::Color QRWProgressBar::ProgressBackgroundColor() const {
    Widgets::Widget* w = BarWidget(false);
    return w ? w->color() : Engine::Color::white();
}

void QRWProgressBar::SetProgressBackgroundColor(const Engine::Color& color) {
    if (Widgets::Widget* w = BarWidget(false)) w->SetColor(color);
}

// ---- Layout pass --------------------------------------------------------------------------

void QRWProgressBar::DoUpdate() {
    QRWContainer::DoUpdate();
    UpdateWidgets();
}

void QRWProgressBar::UpdateWidgets() {
    QRWContainer::UpdateWidgets();
    Widgets::ProgressBar* bar = _progressBar.Get();
    if (!bar) return;
    // A non-empty ProgressionColor is applied again in every pass, so a colour set through
    // SetProgressColor lasts only until the next one. The element's opacity goes into the colour
    // here.
    if (ProgressionColor && !ProgressionColor->empty())
        if (Widgets::Widget* foreground = bar->foregroundWidget())
            foreground->SetColor(QRWUtils::ColorFromString(ProgressionColor, Opacity()));
    bool changed = false;
    if (value != bar->value()) {
        bar->SetValue(value);
        changed = true;
    }
    // The middle value is compared with the bar's main value.
    if (middleValue != bar->value()) {
        // ForceUpdate is skipped only when both values were pushed in this pass. With 0.7 and
        // middle 0.2 stored and the bar at 0.5, both are set and the method returns; in the next
        // pass, with the bar holding 0.7, the middle value is set again and ForceUpdate runs.
        bar->SetMiddleValue(middleValue);
        if (changed) return;
    }
    bar->ForceUpdate();
}

// ---- Notices ------------------------------------------------------------------------------

void QRWProgressBar::OnChange() {
    Widgets::ProgressBar* bar = _progressBar.Get();
    if (!bar) return;
    // Stored before the call, so a function that reads Value already gets the new number.
    value = bar->value();
    const Any args[] = {value};
    TryCallFunction("OnProgressChange", args);
}

void QRWProgressBar::OnDragFinished() {
    // Sends the stored value, as last set by SetValue or OnChange, without asking the bar again.
    const Any args[] = {value};
    TryCallFunction("OnProgressThumbReleased", args);
}

void QRWProgressBar::StopListening() {
    // Runs from Destroy and again from the destructor. The keys are cleared even if the bar is
    // gone, so the second run does not name an old registration.
    if (Widgets::ProgressBar* bar = _progressBar.Get()) {
        bar->RemoveOnChange(_changeKey);
        bar->RemoveOnDragFinished(_dragFinishedKey);
    }
    _changeKey = 0;
    _dragFinishedKey = 0;
}

void QRWProgressBar::Destroy() {
    QRWContainer::Destroy();
    StopListening();
}

}  // namespace Framework::QuorWin

CELLBLOCK_INSTANTIATE_TYPE(::Framework::QuorWin::QRWProgressBar)
