#pragma once
// Rebroadcasts the pointer events of the UI element it sits on through eight static events,
// so that a control can also react to touches that begin outside its own rectangle (an
// on-screen pad listens to pointer down and up). Each handler raises its event with the
// event data, and does nothing else.

#include <memory>

#include "core/HandlerList.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/ui/PointerHandlers.h"

namespace Game {

class UIEventCaster final : public Engine::Behaviour,
                            public Engine::UI::IPointerDownHandler,
                            public Engine::UI::IPointerClickHandler,
                            public Engine::UI::IPointerUpHandler,
                            public Engine::UI::IPointerExitHandler,
                            public Engine::UI::IPointerEnterHandler,
                            public Engine::UI::IBeginDragHandler,
                            public Engine::UI::IDragHandler,
                            public Engine::UI::IEndDragHandler {
public:
    using Events = Framework::HandlerList<const Engine::UI::PointerEventData&>;
    using OnEvent = Events::HandlerType;

    static inline Events onBeginDrag;
    static inline Events onDrag;
    static inline Events onEndDrag;
    static inline Events onPointerClick;
    static inline Events onPointerDown;
    static inline Events onPointerEnter;
    static inline Events onPointerExit;
    static inline Events onPointerUp;

    void OnPointerDown(const Engine::UI::PointerEventData& eventData) override { onPointerDown.Raise(eventData); }
    void OnPointerClick(const Engine::UI::PointerEventData& eventData) override { onPointerClick.Raise(eventData); }
    void OnPointerUp(const Engine::UI::PointerEventData& eventData) override { onPointerUp.Raise(eventData); }
    void OnPointerExit(const Engine::UI::PointerEventData& eventData) override { onPointerExit.Raise(eventData); }
    void OnPointerEnter(const Engine::UI::PointerEventData& eventData) override { onPointerEnter.Raise(eventData); }
    void OnBeginDrag(const Engine::UI::PointerEventData& eventData) override { onBeginDrag.Raise(eventData); }
    void OnDrag(const Engine::UI::PointerEventData& eventData) override { onDrag.Raise(eventData); }
    void OnEndDrag(const Engine::UI::PointerEventData& eventData) override { onEndDrag.Raise(eventData); }

    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<UIEventCaster>(); }
};

}  // namespace Game
