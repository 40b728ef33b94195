#pragma once
// The view of the exception pop-up: a component on the pop-up's template, which holds its
// camera, the title, the message in a scroll view (sized by a content-size fitter), the
// counter, the about and stack-trace panels with their toggle buttons, and the four answer
// buttons. Start (called once the pop-up was instantiated) takes the pieces from the
// objects below it by name and binds the two toggles:
// - the stack-trace button flips stacktraceIsOpen: open shows the container and labels the
//   button stacktraceButtonOpenned, closed hides it and labels it stacktraceButtonClosed;
// - the about button flips aboutIsOpen; the about container shows exactly while it is set.
//
//   Engine::GameObject* popup = Engine::Object::Instantiate(ExceptionLoggerUI::Template());
//   popup->GetComponentInChildren<ExceptionLoggerUI>()->Start();
//
// Main thread only.

#include <memory>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/HideFlags.h"

namespace Engine {
class Camera;
class GameObject;
namespace UI {
class Button;
class ContentSizeFitter;
class ScrollRect;
class Text;
}  // namespace UI
}  // namespace Engine

namespace Framework {

class ExceptionLoggerUI : public Engine::Behaviour {
public:
    // The resource path of the pop-up's template.
    static constexpr const char* ResourcePath = "Framework/ExceptionLogger";

    Engine::HideFlags defaultHideFlags = Engine::HideFlags::DontSave;
    Engine::Camera* renderCam = nullptr;
    Engine::UI::Text* titleText = nullptr;
    Engine::UI::ScrollRect* messageScroll = nullptr;
    Engine::UI::Text* messageText = nullptr;
    Engine::UI::ContentSizeFitter* messageContentSizeFitter = nullptr;
    Engine::GameObject* errorCountContainer = nullptr;
    Engine::UI::Text* errorCountText = nullptr;
    Engine::UI::Text* aboutText = nullptr;
    Engine::UI::Button* aboutButton = nullptr;
    Engine::GameObject* aboutContainer = nullptr;
    bool aboutIsOpen = false;
    Engine::UI::Text* stacktraceText = nullptr;
    Engine::UI::Button* stacktraceButton = nullptr;
    Engine::UI::Text* stacktraceButtonText = nullptr;
    Engine::GameObject* stacktraceContainer = nullptr;
    bool stacktraceIsOpen = false;
    std::string stacktraceButtonClosed = "\u25BA Stacktrace \u25C4";
    std::string stacktraceButtonOpenned = "\u25BC Stacktrace \u25BC";
    Engine::UI::Button* fixButton = nullptr;
    Engine::UI::Button* shareButton = nullptr;
    Engine::UI::Button* whitelistButton = nullptr;
    Engine::UI::Button* closeButton = nullptr;

    // Takes the pieces and binds the toggles; once.
    void Start();
    void ToggleStacktrace();
    void ToggleAbout();

    // The template under ResourcePath, made and registered on first use.
    static Engine::GameObject* Template();

    std::unique_ptr<Component> Clone() const override;

private:
    bool _started = false;
};

}  // namespace Framework
