#pragma once
// The kit's progress bar: a value and a middle value (both 0 to 1, clamped), drawn by its
// foreground widget (the filled part), its background widget and a middle layer. A thumb
// can drag the value: each drag step sets the value, and the end of the drag is reported.
//
// Notices: every change of the value (from code or from a drag) calls the change handlers,
// in order of adding, after the value is stored; the end of a thumb drag calls the
// drag-finished handlers. A handler added returns a key; removing by that key takes it out
// (an unknown key does nothing). Handlers may be removed while the notice runs: a removed
// handler is not called any more.
//
// Nothing is drawn: ForceUpdate (the kit's immediate redraw) is counted.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"
#include "platform/widgets/KitSettings.h"
#include "platform/widgets/Widget.h"

namespace Widgets {

class ProgressBar final : public Engine::Behaviour {
public:
    using Notice = std::function<void()>;
    using NoticeKey = std::uint64_t;

    float value() const { return _value; }
    // Stores the value (clamped to 0..1) and, when it changed, calls the change handlers.
    void SetValue(float value);
    float middleValue() const { return _middleValue; }
    void SetMiddleValue(float value);
    FillDirection fillDirection() const { return _fillDirection; }
    void SetFillDirection(FillDirection value) { _fillDirection = value; }

    Widget* foregroundWidget() const { return _foreground.Get(); }
    void SetForegroundWidget(Widget* value) { _foreground = Engine::MakeHandle(value); }
    Widget* backgroundWidget() const { return _background.Get(); }
    void SetBackgroundWidget(Widget* value) { _background = Engine::MakeHandle(value); }

    NoticeKey AddOnChange(Notice handler) { return Add(_onChange, std::move(handler)); }
    void RemoveOnChange(NoticeKey key) { Remove(_onChange, key); }
    NoticeKey AddOnDragFinished(Notice handler) { return Add(_onDragFinished, std::move(handler)); }
    void RemoveOnDragFinished(NoticeKey key) { Remove(_onDragFinished, key); }
    // Handlers currently added, of each notice.
    std::size_t changeHandlerCount() const { return _onChange.size(); }
    std::size_t dragFinishedHandlerCount() const { return _onDragFinished.size(); }

    // The thumb: one drag step to the value, and the end of the drag.
    void DragThumb(float value) { SetValue(value); }
    void EndDrag() { Raise(_onDragFinished); }

    // Redraws at once.
    void ForceUpdate() { ++_forcedUpdates; }
    int forcedUpdates() const { return _forcedUpdates; }

    // A copy has the value, middle value and fill direction; not the handlers, and not the
    // widgets (its owner names the copy's own).
    std::unique_ptr<Engine::Component> Clone() const override;

private:
    struct Entry {
        NoticeKey key;
        Notice handler;
    };
    NoticeKey Add(std::vector<Entry>& list, Notice handler);
    static void Remove(std::vector<Entry>& list, NoticeKey key);
    static void Raise(const std::vector<Entry>& list);

    float _value = 0;
    float _middleValue = 0;
    FillDirection _fillDirection = FillDirection::LeftToRight;
    Engine::Handle<Widget> _foreground;
    Engine::Handle<Widget> _background;
    std::vector<Entry> _onChange;
    std::vector<Entry> _onDragFinished;
    NoticeKey _nextKey = 1;
    int _forcedUpdates = 0;
};

}  // namespace Widgets
