/*
 * Carries out the actions behind the four editor buttons and registers the switches with the type
 * registry. Reflect ties each toggle to its action by method name, and the actions themselves read
 * no toggle. SetTrophies passes on a field of the object; the others work on state held elsewhere:
 * the connection machine, the preferences and save folders, and the scene.
 */
#include "game/common/Options.h"

#include "core/Log.h"
#include "core/util/Registration.h"
#include "framework/diagnostics/debug/attributes/ButtonAttribute.h"
#include "framework/diagnostics/debug/attributes/ConditionalHideAttribute.h"
#include "framework/util/IOUtils.h"
#include "game/common/NetworkHooks.h"
#include "platform/base/File.h"
#include "platform/engine/Application.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Runtime.h"

namespace Game {

void Options::SimulateIGDisconnection() { NetworkHooks::applicationPause(true); }

void Options::ClearSave() {
    // The old profile goes first and is saved at once, so the early return below for a missing
    // persistent folder cannot leave it behind.
    Engine::Preferences::DeleteKey(OldProfileKey);
    Engine::Preferences::Save();
    const std::string root = Engine::Application::persistentDataPath();
    if (root.empty() || !Base::Directory::Exists(root)) return;
    for (const char* name : {SaveFolder, ProductionSaveFolder}) {
        const std::string folder = Base::Path::Combine(root, name);
        // Either folder may be missing on its own; the other is still deleted.
        if (!Base::Directory::Exists(folder)) continue;
        Framework::IOUtils::Delete(folder);
        Framework::Log::Trace("Options: deleted " + folder);
    }
}

void Options::SetTrophies() { setProfileTrophies(trophies); }

// The flags are overwritten, not remembered, so nothing here can hide the objects again.
void Options::DisplayHidden() {
    for (Engine::GameObject* object : Engine::Runtime::GameObjects())
        if (object != nullptr) object->SetHideFlags(Engine::HideFlags::None);
}

void Options::Reflect(Framework::TypeBuilder<Options>& t) {
    using Framework::Diagnostics::Annotation;
    using Framework::Diagnostics::ButtonAttribute;
    using Framework::Diagnostics::ConditionalHideAttribute;
    // An Attribute call follows the Field it annotates, so keep the pairs together when adding or
    // moving one. Method names and the controlling field are given as strings, which the compiler
    // does not check after a rename.
    t.Name("Game", "Options")
        .Field("overrideVersion", &Options::overrideVersion)
        .Field("versionOverride", &Options::versionOverride)
        .Attribute(Annotation<ConditionalHideAttribute>("overrideVersion", true))
        .Field("useOfflineFlow", &Options::useOfflineFlow)
        .Field("useManualGameLaunch", &Options::useManualGameLaunch)
        .Field("displayBlood", &Options::displayBlood)
        .Field("useVisibility", &Options::useVisibility)
        .Field("forceFTUE", &Options::forceFTUE)
        .Field("bypassTuto", &Options::bypassTuto)
        .Field("startGameImmediately", &Options::startGameImmediately)
        .Field("simulateIGDisconnection", &Options::simulateIGDisconnection)
        .Attribute(Annotation<ButtonAttribute>("SimulateIGDisconnection", false))
        .Field("clearSave", &Options::clearSave)
        .Attribute(Annotation<ButtonAttribute>("ClearSave", false))
        .Field("setTrophies", &Options::setTrophies)
        .Attribute(Annotation<ButtonAttribute>("SetTrophies", false))
        .Field("displayHiddenObjects", &Options::displayHiddenObjects)
        .Attribute(Annotation<ButtonAttribute>("DisplayHidden", false))
        .Field("trophies", &Options::trophies);
}

}  // namespace Game
