#pragma once
// A scroll bar: the element whose scene object (template "QuorWin_ScrollBar") carries the
// widget kit's scroll-bar component and, as the child object "Foreground", the thumb's
// widget. It sets the bar's fill direction and the thumb's colour at each layout pass; a
// scroll area whose ScrollHorizontalId or ScrollVerticalId names the bar attaches it to its
// scroll view. An empty ScrollIndicatorColor keeps the template's colour.

#include <optional>
#include <string>

#include "framework/ui/toolkit/elements/QRWContainer.h"
#include "framework/ui/toolkit/model/QRWLayoutEnums.h"
#include "platform/engine/Handle.h"
#include "platform/widgets/ScrollBar.h"
#include "platform/widgets/Widget.h"

namespace Framework::QuorWin {

class QRWScrollBar : public QRWContainer {
public:
    static constexpr const char* ForegroundName = "Foreground";

    QRWScrollBar() = default;

    static void Reflect(TypeBuilder<QRWScrollBar>& t);

    Widgets::ScrollBar* ScrollBarComponent() const { return _scrollBar.Get(); }
    Widgets::Widget* Foreground() const { return _foreground.Get(); }

    std::optional<std::string> ScrollIndicatorColor;
    QRWScrollBarDirection Direction = QRWScrollBarDirection::LeftToRight;

    void DoUpdate() override;
    void UpdateWidgets() override;

protected:
    void InitializeOwn(const std::shared_ptr<QRWElementModel>& model, QRWElement* source) override;

private:
    Engine::Handle<Widgets::ScrollBar> _scrollBar;
    Engine::Handle<Widgets::Widget> _foreground;
};

}  // namespace Framework::QuorWin

CELLBLOCK_EXTERN_TYPE(::Framework::QuorWin::QRWScrollBar)
