/*
 * Keeps a smoothed frame time and writes the resulting rate, the screen size and any render target
 * size of the main camera to the label and text components on its own object. Start looks both up
 * once, and either may be absent.
 */
#include "framework/diagnostics/profiling/FPSDisplay.h"

#include <cmath>

#include "platform/base/Format.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"

namespace Framework::Diagnostics {

void FPSDisplay::Start() {
    label = Engine::Handle<Widgets::Label>(gameObject()->GetComponent<Widgets::Label>());
    txt = Engine::Handle<Engine::UI::Text>(gameObject()->GetComponent<Engine::UI::Text>());
}

std::string FPSDisplay::Text() const {
    std::string text = sFps + "\n" + std::to_string(Engine::Screen::width()) + " x " + std::to_string(Engine::Screen::height());
    if (Engine::Camera* camera = Engine::Camera::main())
        if (Engine::RenderTexture* target = camera->targetTexture())
            text += "\n t:" + std::to_string(target->width()) + " x " + std::to_string(target->height());
    return text;
}

void FPSDisplay::LateUpdate() {
    // Moves a tenth of the way to the newest frame time: from 0.020, a frame of 0.030 gives 0.021,
    // shown as 48.
    deltaTime += (Engine::Time::deltaTime() - deltaTime) * 0.1f;
    fps = 1 / deltaTime;
    // The default rounding mode rounds halves to the even neighbour.
    if (std::isfinite(fps)) sFps = Base::Format("{0:0}", {std::nearbyint(fps)});
    if (Widgets::Label* l = label.Get()) l->SetText(Text());
    if (Engine::UI::Text* t = txt.Get()) t->SetText(Text());
}

}  // namespace Framework::Diagnostics
