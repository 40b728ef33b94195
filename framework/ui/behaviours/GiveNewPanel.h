#pragma once
// Gives its element a panel of its own, drawn above the others: at the element's
// initialisation, when the element's scene object has no panel, one is added whose render
// queues start at its initial start + 5. An element that has a panel keeps it as it is.

#include "framework/ui/toolkit/elements/QRWAbstractBehaviour.h"

namespace Framework::UI {

class GiveNewPanel : public QuorWin::QRWAbstractBehaviour {
public:
    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<GiveNewPanel>(); }
    static void Reflect(TypeBuilder<GiveNewPanel>& t);

    void OnInit() override;
};

}  // namespace Framework::UI

CELLBLOCK_EXTERN_TYPE(::Framework::UI::GiveNewPanel)
