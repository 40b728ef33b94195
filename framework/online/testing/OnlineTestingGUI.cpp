/*
 * Sets up the asset manager, update loop and patch manager once in Awake, then lets a tester run
 * the profanity check by hand from OnGUI. The two text members carry the input and the last answer
 * from one pass to the next.
 */
#include "framework/online/testing/OnlineTestingGUI.h"

#include <memory>

#include "core/SystemUpdater.h"
#include "framework/app/AppVersion.h"
#include "framework/app/startup/MainBase.h"
#include "framework/app/startup/SystemCoreStartup.h"
#include "framework/assets/AssetManager.h"
#include "framework/assets/TextProcessor.h"
#include "framework/assets/patch/PatchManager.h"
#include "framework/user/ProfanityManager.h"
#include "platform/engine/GUILayout.h"
#include "platform/engine/ObjectKind.h"

namespace Framework::Online {

void OnlineTestingGUI::Awake() {
    AssetManagement::AssetManager* assets = AssetManagement::AssetManager::Instantiate(MainBase::Processors());
    assets->AddExtension(".csv", Engine::ObjectKind::TextAsset, std::make_shared<AssetManagement::TextProcessor>());

    SystemUpdater::Initialize(gameObject());

    Patch::PatchManager* patch = Patch::PatchManager::Instantiate();
    patch->Init(AppVersion::VersionName(), &SystemCoreStartup::UpdateAssetManagerPaths,
                {".qrd", ".qrw", ".protoqrd", ".protoqrw"});
    // Enabled only after Init has given it the version, callback and extensions.
    patch->SetEnabled(true);
}

void OnlineTestingGUI::OnGUI() {
    // The field returns the edited text; without storing it, typing would be lost.
    profanityString = Engine::GUILayout::TextField(profanityString);
    if (Engine::GUILayout::Button(CheckButton))
        profanityServerResponse = User::ProfanityManager::Instance()->CheckText(profanityString, "").ToString();
    // Drawn after the button, so a new answer shows in the same pass.
    Engine::GUILayout::Label(profanityServerResponse);
}

}  // namespace Framework::Online
