#pragma once
// CharacterRendererSelector: the menus' character preview, a component of the first
// scene's preview object that holds one model object per playable or cop character (each
// filmed into its character's picture, live only while the model is active). It switches
// the models on and off, all of them or one by character key (exact, case-sensitive; any
// key not in the table, the empty one included, shows prisoner01), and is the preview
// behind Game::ICharacterPreview::current while it lives. SetActive shows or hides its
// whole object. Main thread only.

#include <string>
#include <utility>
#include <vector>

#include "game/common/CharacterPreview.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"

namespace Game {

class CharacterRendererSelector final : public Engine::Behaviour, public ICharacterPreview {
public:
    using Model = Engine::Handle<Engine::GameObject>;

    Model prisoner01;
    Model johnnyBrawler;
    Model russianWrestler;
    Model yakuza;
    Model britishBoxer;
    Model goldenAfro;
    Model whiteGangsta;
    Model greenHairGirl;
    Model fighterGirl;
    Model yakuzaGirl;
    Model swatSkinnyGuy;
    Model copGirlGinger;
    Model moustacheOldCop;

    // The models in declared order with their field names (the names of the objects Build makes).
    std::vector<std::pair<const char*, Model*>> Models();
    // The model the key shows.
    Model& ModelOf(const std::string& character);

    void ChangeCharacterVisual(bool enable) override;
    void ShowSpecificCharacter(const std::string& character, bool hideOthers) override;
    void SetActive(bool active) override;

    // The preview object of the first scene, with an object per model named after its field.
    static CharacterRendererSelector* Build();

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Game
