#pragma once
// The developer switches of the client: one object per run, made in memory on first use,
// so every switch starts at its default (nothing loads them from a file). The simulation's
// switches (simulationCheats) travel to every client of a room as the room property
// "Options" (Utils::SerializeToBytes) and into the runtime configuration.
//
// The four editor actions act on the connection, the save and the scene:
// - SimulateIGDisconnection: the connection-state machine's application-pause handling with
//   "paused" (NetworkHooks::applicationPause; nothing before the machine registers it).
// - ClearSave: deletes the preference key "saveData" and saves the preferences; then, when
//   the persistent folder exists, deletes its sub-folders "game_save" and "game_save_prod"
//   with their contents, each only when present. Nothing outside the persistent folder is
//   touched (a sub-folder that is a link loses the link, not what it points at).
// - SetTrophies: the profile's trophies become `trophies` (through setProfileTrophies, which
//   the profile registers).
// - DisplayHidden: clears the hide flags of every scene object.
// Main thread only.

#include <cstdint>
#include <string>

#include "core/LazySingleton.h"
#include "game/common/Hook.h"
#include "sim/state/RuntimeConfig.h"

namespace Framework {
template <class T>
class TypeBuilder;
}  // namespace Framework

namespace Game {

class Options : public Framework::LazySingleton<Options> {
public:
    // The preference key of the profile of older versions.
    static constexpr const char* OldProfileKey = "saveData";
    // The local save folders under the persistent folder.
    static constexpr const char* SaveFolder = "game_save";
    static constexpr const char* ProductionSaveFolder = "game_save_prod";

    Options() = default;

    bool overrideVersion = false;
    std::string versionOverride;
    bool useOfflineFlow = false;
    bool useManualGameLaunch = false;
    Match::Cheats simulationCheats;
    bool displayBlood = true;
    bool useVisibility = true;
    bool forceFTUE = false;
    bool bypassTuto = false;
    bool startGameImmediately = false;
    // Editor toggles for the actions below; no code reads them.
    bool simulateIGDisconnection = false;
    bool clearSave = false;
    bool setTrophies = false;
    bool displayHiddenObjects = false;
    std::int32_t trophies = 0;

    void SimulateIGDisconnection();
    void ClearSave();
    void SetTrophies();
    void DisplayHidden();

    // Writes the profile's trophy count; registered by the profile's library.
    static inline Hook<void(std::int32_t)> setProfileTrophies;

    // The editor's view: the four toggles as buttons of their actions, the version override
    // shown only while overrideVersion is on.
    static void Reflect(Framework::TypeBuilder<Options>& t);
};

}  // namespace Game
