#pragma once
// The selection adapter of an element's scene object: the widget kit's notice that the
// object gained the selection (input focus) raises Select, that it lost it raises Deselect,
// each with this component as sender. The kit's click notice does nothing here.

#include "core/EventArgs.h"
#include "core/HandlerList.h"
#include "platform/engine/Behaviour.h"
#include "platform/widgets/SelectionListener.h"

namespace Framework::QuorWin::Events {

class SelectDispatcher : public Engine::Behaviour, public Widgets::SelectionListener {
public:
    using SelectHandler = Handler<SelectDispatcher*, const EventArgs&>;

    HandlerList<SelectDispatcher*, const EventArgs&> Select;
    HandlerList<SelectDispatcher*, const EventArgs&> Deselect;

    void OnSelect(bool selected) override {
        if (selected)
            Select.Raise(this, EventArgs::Empty);
        else
            Deselect.Raise(this, EventArgs::Empty);
    }
    void OnClick() override {}
};

}  // namespace Framework::QuorWin::Events
