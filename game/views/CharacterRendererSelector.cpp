/*
 * Holds one object per character model and shows the requested one by toggling the objects' active
 * state. Build creates the objects and fills the model fields through the pointers that Models
 * returns; later requests pick a field by character name in ModelOf. While it lives, the component
 * is registered as the current character preview.
 */
#include "game/views/CharacterRendererSelector.h"

namespace Game {

// The pointers lead to this component's own fields, so writing through them changes the component,
// and they are valid only as long as it lives.
std::vector<std::pair<const char*, CharacterRendererSelector::Model*>> CharacterRendererSelector::Models() {
    return {{"prisoner01", &prisoner01},       {"johnnyBrawler", &johnnyBrawler}, {"russianWrestler", &russianWrestler},
            {"yakuza", &yakuza},               {"britishBoxer", &britishBoxer},   {"goldenAfro", &goldenAfro},
            {"whiteGangsta", &whiteGangsta},   {"greenHairGirl", &greenHairGirl}, {"fighterGirl", &fighterGirl},
            {"yakuzaGirl", &yakuzaGirl},       {"swatSkinnyGuy", &swatSkinnyGuy}, {"copGirlGinger", &copGirlGinger},
            {"moustacheOldCop", &moustacheOldCop}};
}

// The keys are character names, which differ from the object names in Models: "Skinny" selects
// swatSkinnyGuy. The match is exact and case-sensitive, so "yakuza" is not found.
CharacterRendererSelector::Model& CharacterRendererSelector::ModelOf(const std::string& character) {
    const std::pair<const char*, Model*> keys[] = {
        {"JohnnyBrawler", &johnnyBrawler}, {"RussianWrestler", &russianWrestler}, {"Yakuza", &yakuza},
        {"BritishBoxer", &britishBoxer},   {"GoldenAfro", &goldenAfro},           {"WhiteGangsta", &whiteGangsta},
        {"GreenHairGirl", &greenHairGirl}, {"FighterGirl", &fighterGirl},         {"YakuzaGirl", &yakuzaGirl},
        {"Skinny", &swatSkinnyGuy},        {"GingerGirl", &copGirlGinger},        {"Moustache", &moustacheOldCop}};
    for (const auto& [key, model] : keys)
        if (character == key) return *model;
    // An unknown or empty name falls back to this model, so callers always get a valid reference,
    // though the handle in it may be empty.
    return prisoner01;
}

void CharacterRendererSelector::ChangeCharacterVisual(bool enable) {
    // A model added to the class must be listed here too, or it would stay visible when the others
    // are hidden.
    for (Model* model : {&britishBoxer, &goldenAfro, &johnnyBrawler, &russianWrestler, &whiteGangsta, &yakuza,
                         &greenHairGirl, &yakuzaGirl, &fighterGirl, &copGirlGinger, &moustacheOldCop, &swatSkinnyGuy,
                         &prisoner01})
        if (Engine::GameObject* object = model->Get()) object->SetActive(enable);
}

void CharacterRendererSelector::ShowSpecificCharacter(const std::string& character, bool hideOthers) {
    // Hiding covers the requested model as well, so it has to come before the activation below.
    if (hideOthers) ChangeCharacterVisual(false);
    if (Engine::GameObject* object = ModelOf(character).Get()) object->SetActive(true);
}

void CharacterRendererSelector::SetActive(bool active) { gameObject()->SetActive(active); }

void CharacterRendererSelector::Awake() {
    const Engine::Handle<CharacterRendererSelector> self(this);
    ICharacterPreview::current.Register([self]() -> ICharacterPreview* { return self.Get(); });
}

void CharacterRendererSelector::OnDestroy() {
    // A preview registered later keeps its place when this one is destroyed.
    if (ICharacterPreview::current() == this) ICharacterPreview::current.Reset();
}

CharacterRendererSelector* CharacterRendererSelector::Build() {
    Engine::GameObject* root = Engine::GameObject::Create("CharacterRendererSelector");
    auto* preview = root->AddComponent<CharacterRendererSelector>();
    // No model is hidden here; showing a single one takes a call to ShowSpecificCharacter with
    // hideOthers set.
    for (const auto& [name, model] : preview->Models()) {
        Engine::GameObject* object = Engine::GameObject::Create(name);
        object->SetParent(root);
        *model = Model(object);
    }
    return preview;
}

}  // namespace Game
