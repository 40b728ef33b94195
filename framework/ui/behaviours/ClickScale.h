#pragma once
// The press scaling of an element as a layout or an object template names it: a behaviour
// component that only carries the two sounds. An element never keeps it: its behaviour
// set-up makes a ClickScaleFast instead, which copies the sounds from a component found on
// the scene object (see ClickScaleFast.h).

#include <memory>
#include <string>

#include "framework/data/TypeInstance.h"
#include "framework/ui/toolkit/elements/QRWAbstractBehaviour.h"

namespace Framework::UI {

class ClickScale : public QuorWin::QRWAbstractBehaviour {
public:
    std::string SoundToPlayOnStartHoverAnimation = "UI_GenStartHover";
    std::string SoundToPlayOnValidate = "UI_GenSelect";

    // Copies of a template's object carry the same sounds.
    std::unique_ptr<Engine::Component> Clone() const override;

    static void Reflect(TypeBuilder<ClickScale>& t);
};

}  // namespace Framework::UI

CELLBLOCK_EXTERN_TYPE(::Framework::UI::ClickScale)
