#pragma once
// The framework's configuration record, filled in by the application at start-up: read from
// the configuration file of the streaming-assets folder (framework/app/startup), then
// completed by the program.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/LogParameters.h"
#include "core/util/Vector2.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"

namespace Framework {

struct SystemConfiguration {
    // The layout size of the window toolkit when the file gives none.
    static constexpr Geometry::Vector2 defaultUIProjectScreenSize{1024, 760};

    // The data files of one manager class: the class's public static AddDataFile is called
    // with each file, in order, at start-up.
    struct QrdBinding {
        std::string StorageClass;
        std::vector<std::string> Files;
    };

    // Identifiers of outside services (not secrets), carried for the services that read them.
    std::string onlineId;
    std::string gcmProjectNumber;
    std::string adjustRevenueEventId;
    std::string adjustUniversalLink;
    std::string pushWooshId;
    std::string oneSignalId;
    std::string facebookAppId;
    std::string hockeyAppId;
    std::string bugsnagId;
    std::string ironSourceId;
    std::string adinCubeId;
    std::string engineAdsId;
    std::string tenjin_API_KEY;
    std::string AssetServerUrl;

    // Secrets of outside services that nothing in the program reads: the attribution app
    // secret (its id and four parts) and the crash reporter's secret. The configuration file
    // never fills them (a key of theirs in it is ignored and reported by name only), and they
    // are never written to a log or a report.
    std::int64_t adjustSecretId = 0;
    std::int64_t adjustSecretInfo1 = 0;
    std::int64_t adjustSecretInfo2 = 0;
    std::int64_t adjustSecretInfo3 = 0;
    std::int64_t adjustSecretInfo4 = 0;
    std::string hockeyAppSecret;

    // The layout size of the window toolkit.
    Geometry::Vector2 UIProjectScreenSize = defaultUIProjectScreenSize;
    // The log categories handed to the log front at start-up.
    std::optional<std::vector<LogParameters>> LogConfig;
    std::optional<std::vector<std::string>> MinorReporterErrors;

    // Namespaces hidden from window scripts.
    std::optional<std::vector<std::string>> CompilerExcludedNamespaces;
    // Code modules (simple names) hidden from window scripts.
    std::optional<std::vector<std::string>> CompilerExcludedAssemblies;
    std::optional<std::vector<QrdBinding>> QrdBindings;
    // The directory of the element templates in the packaged resources (the file's key
    // "UITemplateDirectory" fills it too).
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

    // Run-time references, never read from the file: the entry object and its entry
    // component (the host of the log's routines and the user-log upload), the UI root "UI
    // Root", the UI camera (the camera of its child "Camera"; none without one) and the 3D
    // camera (that of "Main Camera"; none without one).
    Engine::Handle<Engine::GameObject> MainSceneObject;
    Engine::Handle<Engine::Behaviour> MainComponent;
    Engine::Handle<Engine::GameObject> UIRoot;
    Engine::Handle<Engine::Camera> UICamera;
    Engine::Handle<Engine::Camera> UICamera3D;
};

}  // namespace Framework
