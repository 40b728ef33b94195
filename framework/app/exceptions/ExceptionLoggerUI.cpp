/*
 * Builds the pop-up's object tree in code and ties a copy of it to member pointers. Template and
 * Start share one set of names: what the first calls an object is the path the second searches
 * for, so a name changed on one side only leaves its pointer null. The order is Template, a copy
 * of its result, then Start on that copy. After that, two flags hold the state of the about and
 * stack-trace panels, and each toggle flips its flag and brings the objects into line.
 */
#include "framework/app/exceptions/ExceptionLoggerUI.h"

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectLayout.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/ContentSizeFitter.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Text.h"

namespace Framework {

namespace {

// The path starts below root, with a slash between levels, as in "MessageScroll/Message". A
// missing object gives nullptr, so callers have to test the result.
Engine::GameObject* Child(const Engine::GameObject& root, std::string_view path) {
    Engine::Transform* found = root.transform()->Find(path);
    return found != nullptr ? found->gameObject() : nullptr;
}

template <class T>
T* ChildComponent(const Engine::GameObject& root, std::string_view path) {
    Engine::GameObject* child = Child(root, path);
    return child != nullptr ? child->GetComponent<T>() : nullptr;
}

Engine::GameObject* AddPart(Engine::GameObject& parent, std::string name) {
    Engine::GameObject* part = Engine::GameObject::CreateTemplate(std::move(name));
    part->SetParent(&parent);
    return part;
}

Engine::UI::Text* AddText(Engine::GameObject& parent, std::string name) {
    Engine::GameObject* part = AddPart(parent, std::move(name));
    part->AddComponent<Engine::RectLayout>();
    return part->AddComponent<Engine::UI::Text>();
}

void AddButton(Engine::GameObject& parent, std::string name) { AddPart(parent, std::move(name))->AddComponent<Engine::UI::Button>(); }

}  // namespace

// The guard matters because click handlers add up: bound twice, one click would open a panel and
// shut it again. The four answer buttons are looked up here but get no handler.
void ExceptionLoggerUI::Start() {
    if (_started) return;
    _started = true;
    const Engine::GameObject& root = *gameObject();
    renderCam = root.GetComponent<Engine::Camera>();
    titleText = ChildComponent<Engine::UI::Text>(root, "Title");
    messageScroll = ChildComponent<Engine::UI::ScrollRect>(root, "MessageScroll");
    messageText = ChildComponent<Engine::UI::Text>(root, "MessageScroll/Message");
    // The fitter sits on the message's own object, so it is reached through the text and stays
    // null when the text was not found.
    if (messageText != nullptr) messageContentSizeFitter = messageText->gameObject()->GetComponent<Engine::UI::ContentSizeFitter>();
    errorCountContainer = Child(root, "ErrorCount");
    errorCountText = ChildComponent<Engine::UI::Text>(root, "ErrorCount/Count");
    aboutButton = ChildComponent<Engine::UI::Button>(root, "AboutButton");
    aboutContainer = Child(root, "About");
    aboutText = ChildComponent<Engine::UI::Text>(root, "About/Text");
    stacktraceButton = ChildComponent<Engine::UI::Button>(root, "StacktraceButton");
    stacktraceButtonText = ChildComponent<Engine::UI::Text>(root, "StacktraceButton/Label");
    stacktraceContainer = Child(root, "Stacktrace");
    stacktraceText = ChildComponent<Engine::UI::Text>(root, "Stacktrace/Text");
    fixButton = ChildComponent<Engine::UI::Button>(root, "Fix");
    shareButton = ChildComponent<Engine::UI::Button>(root, "Share");
    whitelistButton = ChildComponent<Engine::UI::Button>(root, "Whitelist");
    closeButton = ChildComponent<Engine::UI::Button>(root, "Close");
    if (stacktraceButton != nullptr) stacktraceButton->AddClickHandler([this] { ToggleStacktrace(); });
    if (aboutButton != nullptr) aboutButton->AddClickHandler([this] { ToggleAbout(); });
}

// From closed, wasOpen is false: the flag becomes true, the label takes stacktraceButtonOpenned
// and the container is activated. A missing label or container is skipped, but the flag still
// flips.
void ExceptionLoggerUI::ToggleStacktrace() {
    const bool wasOpen = stacktraceIsOpen;
    stacktraceIsOpen = !stacktraceIsOpen;
    if (stacktraceButtonText != nullptr) stacktraceButtonText->SetText(wasOpen ? stacktraceButtonClosed : stacktraceButtonOpenned);
    if (stacktraceContainer != nullptr) stacktraceContainer->SetActive(!wasOpen);
}

void ExceptionLoggerUI::ToggleAbout() {
    aboutIsOpen = !aboutIsOpen;
    if (aboutContainer != nullptr) aboutContainer->SetActive(aboutIsOpen);
}

// A template already stored under ResourcePath is returned as it is; building happens only without
// one. Registration comes last, once every part is in place.
Engine::GameObject* ExceptionLoggerUI::Template() {
    if (Engine::GameObject* existing = Engine::Resources::Load(ResourcePath)) return existing;
    Engine::GameObject* root = Engine::GameObject::CreateTemplate("ExceptionLogger");
    root->AddComponent<Engine::Camera>();
    root->AddComponent<ExceptionLoggerUI>();
    AddText(*root, "Title");
    Engine::GameObject* scroll = AddPart(*root, "MessageScroll");
    scroll->AddComponent<Engine::UI::ScrollRect>();
    AddText(*scroll, "Message")->gameObject()->AddComponent<Engine::UI::ContentSizeFitter>();
    AddText(*AddPart(*root, "ErrorCount"), "Count");
    AddButton(*root, "AboutButton");
    Engine::GameObject* about = AddPart(*root, "About");
    AddText(*about, "Text")->SetText("Errors of this build are shown here one at a time. Fix: shown again when it "
                                     "comes back. Share: copied to the clipboard and not shown again. Whitelist: "
                                     "closed, the waiting ones stay. Close: nothing more is shown in this run.");
    // Hidden to agree with aboutIsOpen, which starts false; the first toggle then opens the panel.
    // The stack-trace container below follows the same rule.
    about->SetActive(false);
    Engine::GameObject* stacktraceButton = AddPart(*root, "StacktraceButton");
    stacktraceButton->AddComponent<Engine::UI::Button>();
    // The same text as the default of stacktraceButtonClosed, because the label is not written
    // until the first toggle.
    AddText(*stacktraceButton, "Label")->SetText("\u25BA Stacktrace \u25C4");
    Engine::GameObject* stacktrace = AddPart(*root, "Stacktrace");
    AddText(*stacktrace, "Text");
    stacktrace->SetActive(false);
    for (const char* name : {"Fix", "Share", "Whitelist", "Close"}) AddButton(*root, name);
    Engine::Resources::Register(ResourcePath, root);
    return root;
}

// The piece pointers and _started are left at their defaults: copied, they would point into the
// source's objects and make Start return early on the copy.
std::unique_ptr<Engine::Component> ExceptionLoggerUI::Clone() const {
    auto copy = std::make_unique<ExceptionLoggerUI>();
    copy->defaultHideFlags = defaultHideFlags;
    copy->aboutIsOpen = aboutIsOpen;
    copy->stacktraceIsOpen = stacktraceIsOpen;
    copy->stacktraceButtonClosed = stacktraceButtonClosed;
    copy->stacktraceButtonOpenned = stacktraceButtonOpenned;
    return copy;
}

}  // namespace Framework
