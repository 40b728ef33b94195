#pragma once
// A self-contained frame-rate display: after every frame's updates it smooths the scaled frame
// time (a tenth of the way each frame, from 0, so the first frame shows ten times the
// instantaneous rate), rounds the rate to the nearest whole number (halves to even) and shows
// it with the screen size, and the main camera's target texture size when it renders into
// one, in the label and the text on its own object (either may be missing). A rate that is
// not finite (game time stopped long enough) keeps the last number shown.

#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ui/Text.h"
#include "platform/widgets/Label.h"

namespace Framework::Diagnostics {

class FPSDisplay : public Engine::Behaviour {
public:
    // The text as last built.
    std::string Text() const;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    float deltaTime = 0;
    Engine::Handle<Widgets::Label> label;
    Engine::Handle<Engine::UI::Text> txt;
    float fps = 0;
    std::string sFps = "00";
};

}  // namespace Framework::Diagnostics
