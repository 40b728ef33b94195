#pragma once
// The client's data assets (characters, trophies, timers, ...): JSON files below a folder
// (the program's data/client/), each holding one asset, registered as engine resources
// under their paths relative to that folder without ".json" ("CharacterData.json" is the
// resource "CharacterData"). The file's member "$class" names the asset class; each class's
// library registers the reader that makes its asset (an engine asset object) at start-up.
//
// A file that is not JSON, names no registered class, or has a field that its reader
// refuses is logged with the file and the field, and its resource stays absent; the other
// files are registered all the same. Main thread only.

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/common/ClientJsonReader.h"

namespace Engine {
class Object;
}

namespace Game {

class ClientData {
public:
    static constexpr const char* LogId = "ClientData";

    // Makes the asset of one file from its tree; may return null after a failed read.
    using Reader = std::function<Engine::Object*(const nlohmann::json& root, ClientJsonReader& reader)>;
    // A file that did not register: its path relative to the folder and why, as logged.
    struct Failure {
        std::string file;
        std::string reason;
    };

    // Replaces the reader of the class.
    static void RegisterReader(const std::string& className, Reader reader);
    // Registers every *.json file below the folder, in order of relative path; answers how
    // many were registered, and adds each file that was not to `failures` when given.
    static int RegisterFolder(const std::string& folder, std::vector<Failure>* failures = nullptr);
    // One file's text, registered under `path` when it reads; `fileName` names it in logs.
    // False with the reason in `reason` when given.
    static bool RegisterText(const std::string& text, const std::string& path, const std::string& fileName,
                             std::string* reason = nullptr);
};

}  // namespace Game
