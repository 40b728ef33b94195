#pragma once
// A progress bar: a container whose scene object (made from "QuorWin_ProgressBar" unless the
// layout names another template) carries the widget kit's progress bar, with its foreground
// (the child object "Foreground") and background ("Background") widgets.
//
// Value and MiddleValue set the kit's bar at once, so a record's value shows before the first
// layout pass. Each pass gives the foreground the ProgressionColor (when set, times the
// element's opacity), hands the bar the stored value and middle value, and forces a redraw
// unless the value itself changed.
//
// The kit's notices reach the window script: every value change (from a drag or from code)
// as "OnProgressChange" and the end of a thumb drag as "OnProgressThumbReleased", each with
// the element and the current value. The element listens from construction until Destroy.
//
// Main thread only.

#include <memory>
#include <optional>
#include <string>

#include "framework/ui/toolkit/elements/QRWContainer.h"
#include "platform/engine/Color.h"
#include "platform/engine/Handle.h"
#include "platform/widgets/ProgressBar.h"

namespace Framework::QuorWin {

class QRWProgressBar : public QRWContainer {
public:
    static constexpr const char* ForegroundName = "Foreground";
    static constexpr const char* BackgroundName = "Background";

    QRWProgressBar() = default;
    ~QRWProgressBar() override;

    static void Reflect(TypeBuilder<QRWProgressBar>& t);

    Widgets::ProgressBar* progressBar() const { return _progressBar.Get(); }

    float Value() const { return value; }
    void SetValue(float v);
    float MiddleValue() const { return middleValue; }
    void SetMiddleValue(float v);

    // The foreground's colour text, applied at every layout pass; empty keeps the template's.
    std::optional<std::string> ProgressionColor;

    // The colour of the bar's foreground and background widgets themselves (white without
    // the widget; setting it without the widget does nothing).
    Engine::Color ProgressColor() const;
    void SetProgressColor(const Engine::Color& color);
    Engine::Color ProgressBackgroundColor() const;
    void SetProgressBackgroundColor(const Engine::Color& color);

    void DoUpdate() override;
    void UpdateWidgets() override;
    void Destroy() override;

protected:
    void InitializeOwn(const std::shared_ptr<QRWElementModel>& model, QRWElement* source) override;

private:
    // Copies Value (through the setter) and ProgressionColor of another progress bar.
    void InitializeFromProgressBar(const QRWProgressBar& other);
    void OnChange();
    void OnDragFinished();
    void StopListening();
    // The bar's foreground or background widget; nullptr without bar or widget.
    Widgets::Widget* BarWidget(bool foreground) const;

    float value = 0;
    float middleValue = 0;
    Engine::Handle<Widgets::ProgressBar> _progressBar;
    Widgets::ProgressBar::NoticeKey _changeKey = 0;
    Widgets::ProgressBar::NoticeKey _dragFinishedKey = 0;
};

}  // namespace Framework::QuorWin

CELLBLOCK_EXTERN_TYPE(::Framework::QuorWin::QRWProgressBar)
