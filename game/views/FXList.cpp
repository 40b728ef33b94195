/*
 * Reads the effects list from JSON, makes an effects pool from it, and registers the views'
 * readers and builders with the rest of the game. RegisterViewsModule has to run before the list
 * is first asked for, because it supplies the reader for the list's resource path. Read checks the
 * whole file before it creates an asset, and MakeManager copies the asset's values into a new
 * pool.
 */
#include "game/views/FXList.h"

#include <mutex>

#include "game/common/CachedResource.h"
#include "game/common/ClientData.h"
#include "game/flow/GameScenes.h"
#include "game/common/LevelExits.h"
#include "game/views/BGMController.h"
#include "game/views/CharacterRendererSelector.h"
#include "game/views/EntityViewSetup.h"
#include "game/views/ExitView.h"
#include "game/views/FXManager.h"
#include "game/views/LevelPresentation.h"
#include "game/views/SoundBank.h"

namespace Game {

FXList* FXList::Instance() {
    // One cache for the whole program, made at the first call; later calls ask the same one.
    static CachedResource<FXList> instance;
    return instance.Get(ResourcePath, LogId);
}

// Gives null when anything in the file was refused, so a half-read list is never returned. Absent
// optional values keep the defaults of the class.
FXList* FXList::Read(const nlohmann::json& root, ClientJsonReader& r) {
    r.CheckMembers(root, "", {"spawnRange", "pathRelative", "availableFXs"});
    const std::vector<std::int32_t> range = r.Ints(root, "spawnRange", "");
    const std::optional<std::string> path = r.Text(root, "pathRelative", "");
    std::vector<FXResource> effects;
    r.Objects(root, "availableFXs", "", [&](const nlohmann::json& e, const std::string& at) {
        r.CheckMembers(e, at, {"name", "bypassDist", "keepResourceLoaded"});
        FXResource fx;
        fx.name = r.Text(e, "name", at).value_or("");
        fx.bypassDist = r.Flag(e, "bypassDist", at);
        fx.keepResourceLoaded = r.Flag(e, "keepResourceLoaded", at);
        // A missing name was turned into an empty one above, so both cases are refused here, with
        // the entry's own path in the message.
        if (fx.name.empty()) r.Fail(ClientJsonReader::Join(at, "name"), "an effect needs a name");
        effects.push_back(std::move(fx));
    });
    // No range is allowed and keeps the default 2 to 25; a list of one or three numbers is
    // refused.
    if (!range.empty() && range.size() != 2) r.Fail("spawnRange", "expected two distances");
    // Asked once after all members are read, so one pass can report several mistakes, and no asset
    // is created for a bad file.
    if (r.Failed()) return nullptr;
    auto* list = Engine::AssetObject::Create<FXList>();
    if (range.size() == 2) list->spawnRange = {static_cast<float>(range[0]), static_cast<float>(range[1])};
    if (path) list->pathRelative = *path;
    list->availableFXs = std::move(effects);
    return list;
}

// The effects go in through the constructor because the pool's Awake builds its tables from them.
// Range and folder are read only when an effect is checked or loaded, so they can be set
// afterwards.
FXManager* FXList::MakeManager(Engine::GameObject& object) const {
    auto* manager = object.AddComponent<FXManager>(availableFXs);
    manager->spawnRange = spawnRange;
    manager->pathRelative = pathRelative;
    return manager;
}

void RegisterViewsModule() {
    static std::once_flag once;
    // A repeated call does nothing, so no reader or builder is registered twice.
    std::call_once(once, [] {
        ClientData::RegisterReader(FXList::ResourcePath, [](const nlohmann::json& root, ClientJsonReader& reader) {
            return static_cast<Engine::Object*>(FXList::Read(root, reader));
        });
        ClientData::RegisterReader(SoundBank::ResourcePath, [](const nlohmann::json& root, ClientJsonReader& reader) {
            return static_cast<Engine::Object*>(SoundBank::Read(root, reader));
        });
        ClientData::RegisterReader(SoundBank::ClipClass, [](const nlohmann::json& root, ClientJsonReader& reader) {
            return static_cast<Engine::Object*>(SoundBank::ReadClip(root, reader));
        });
        EntityViewSetup::Register();
        // Only stored here: the level is built when the hook is called with its object, not during
        // registration.
        GameScenes::levelPresentation.Register([](Engine::GameObject& level) { LevelPresentation::Build(level); });
        GameScenes::firstScenePresentation.Register([] {
            CharacterRendererSelector::Build();
            // The clip-list engine the game's sounds play through, for the whole run.
            SoundBank::Build();
            BGMController::Build();
        });
        LevelExits::settings.Register(&ExitView::LevelSettings);
    });
}

}  // namespace Game
