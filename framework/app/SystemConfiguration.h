#pragma once
// The framework's configuration record, filled in by the application at start-up: read from
// the configuration file of the streaming-assets folder (framework/app/startup), then
// completed by the program.

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"

namespace Framework {

struct SystemConfiguration {
    // The data files of one manager class: the class's public static AddDataFile is called
    // with each file, in order, at start-up.
    struct QrdBinding {
        std::string StorageClass;
        std::vector<std::string> Files;
    };

    // Namespaces hidden from window scripts.
    std::optional<std::vector<std::string>> CompilerExcludedNamespaces;
    // Code modules (simple names) hidden from window scripts.
    std::optional<std::vector<std::string>> CompilerExcludedAssemblies;
    std::optional<std::vector<QrdBinding>> QrdBindings;
    // The directory of the element templates in the packaged resources.
    std::optional<std::string> UIPrefabDirectory;
    // The asset id of the labels' default font, used when not empty (an id ending in
    // ".prefab" names an object template with a bitmap font).
    std::optional<std::string> UIDefaultFont;

    // The pass-phrase complements of the save-file encryption: a secret of the program. One
    // ten-letter word by default; deployments replace it while they fill their start-up
    // task queue, before the saves are initialised. Never written to a log or a report.
    std::vector<std::string> SavePassPhraseComplements = {"Turnstiles"};

    // The product-analytics service key and the attribution service's app token: secrets of
    // the program, written by the game while the configuration is completed at start-up
    // (empty until then). Never written to a log or a report.
    std::string amplitudeId;
    std::string adjustId;

    // Run-time references, never read from the file: the entry object, and the UI camera
    // (the camera of the child "Camera" of "UI Root"; none without one).
    Engine::Handle<Engine::GameObject> MainSceneObject;
    Engine::Handle<Engine::Camera> UICamera;
};

}  // namespace Framework
