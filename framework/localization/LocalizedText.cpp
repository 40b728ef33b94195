#include "framework/localization/LocalizedText.h"

#include "framework/localization/LocalizationManager.h"
#include "platform/engine/FindObjects.h"
#include "platform/engine/GameObject.h"

namespace Framework::Localization {

void LocalizedText::Awake() {
    if (gameObject()->GetComponent<Engine::UI::Text>() == nullptr) gameObject()->AddComponent<Engine::UI::Text>();
}

void LocalizedText::Update() {
    if (_started) return;
    _started = true;
    Localize();
}

void LocalizedText::Localize() {
    if (!_text) {
        if (Engine::UI::Text* found = gameObject()->GetComponent<Engine::UI::Text>()) {
            _text = Engine::Handle<Engine::UI::Text>(found);
            if (localizationKey.empty()) localizationKey = found->text();
        }
    }
    if (localizationKey.empty()) return;
    Engine::UI::Text* text = _text.Get();
    if (text == nullptr) return;
    if (LocalizationManager* l10n = LocalizationManager::Instance()) text->SetText(std::string(l10n->GetView(localizationKey)));
}

void LocalizedText::LocalizeAll() {
    for (LocalizedText* text : Engine::FindObjectsOfType<LocalizedText>(true)) text->Localize();
}

std::unique_ptr<Engine::Component> LocalizedText::Clone() const {
    auto copy = std::make_unique<LocalizedText>();
    copy->localizationKey = localizationKey;
    return copy;
}

}  // namespace Framework::Localization
