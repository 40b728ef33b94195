#pragma once
// Shows the localized text of a key in the engine's UI text element of its object. It brings
// a text element with it when its object has none. The key is `localizationKey`, or, when
// that is empty, the element's own text the first time the element is found: so after a
// language change the first key is translated again, not the text shown.
//
//   auto* text = object->AddComponent<LocalizedText>();
//   text->localizationKey = "Common.Ready";
//   text->Localize();                      // the element shows "Ready"
//   LocalizedText::LocalizeAll();          // every LocalizedText, inactive ones included
//
// Localize runs on the first frame (before the component's first Update) and each time the
// component starts running (enabled, or its object activated). Main thread only.

#include <memory>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ui/Text.h"

namespace Framework::Localization {

class LocalizedText : public Engine::Behaviour {
public:
    // The key shown; empty until set or taken from the element.
    std::string localizationKey;

    // Sets the element's text to the key's localized text (the key itself when it has none).
    void Localize();
    // Localize on every LocalizedText of the loaded scenes, active or not.
    static void LocalizeAll();

    std::unique_ptr<Component> Clone() const override;

protected:
    void Awake() override;
    void OnEnable() override { Localize(); }
    void Update() override;

private:
    Engine::Handle<Engine::UI::Text> _text;
    bool _started = false;
};

}  // namespace Framework::Localization
