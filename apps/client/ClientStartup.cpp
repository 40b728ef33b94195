#include "apps/client/ClientStartup.h"

#include <memory>
#include <system_error>
#include <vector>

#include "apps/client/StartFiles.h"
#include "framework/app/startup/MainBase.h"
#include "framework/app/startup/StartupModule.h"
#include "framework/ui/screens/UIManager.h"
#include "framework/ui/toolkit/elements/DefaultElementTemplates.h"
#include "game/flow/GameWindowFiles.h"
#include "game/flow/LockstepData.h"
#include "game/flow/assets/SimulationAssets.h"
#include "game/common/ClientData.h"
#include "game/menus/MenusModule.h"
#include "game/progression/ProgressionModule.h"
#include "game/views/FXList.h"
#include "platform/base/File.h"
#include "platform/sim_engine/RunnerStatics.h"

namespace ClientApp {
namespace {

// The streaming folder: the game's window files and game-data files.
bool FillStreaming(const std::filesystem::path& streaming, const std::filesystem::path& data, std::string& error) {
    for (const auto& file : Game::GameWindowFiles::Files()) {
        const auto bytes = Game::GameWindowFiles::Layout(file);
        const std::filesystem::path path = streaming / (file.path + Framework::UI::UIManager::UIExtension);
        std::error_code ignored;
        std::filesystem::create_directories(path.parent_path(), ignored);
        if (!bytes || !Base::File::WriteAllBytes(path.string(), *bytes)) {
            error = "cannot write the window file " + path.string();
            return false;
        }
    }
    // The framework's configuration; a data folder without one stops the start-up.
    std::error_code configError;
    if (std::filesystem::exists(data / Framework::MainBase::configFileName))
        std::filesystem::copy_file(data / Framework::MainBase::configFileName, streaming / Framework::MainBase::configFileName,
                                   configError);
    if (configError) {
        error = "cannot copy " + (data / Framework::MainBase::configFileName).string() + ": " + configError.message();
        return false;
    }
    std::error_code copyError;
    std::filesystem::copy(data / "Data", streaming / "Data", std::filesystem::copy_options::recursive, copyError);
    if (copyError) {
        error = "cannot copy the game-data files of " + (data / "Data").string() + ": " + copyError.message();
        return false;
    }
    return true;
}

}  // namespace

bool StartGameFramework(const std::filesystem::path& data, const std::string& profile, const std::string& streaming,
                        std::string& error) {
    // What the game registers before its first scene.
    Framework::RegisterStartupModule();
    Game::RegisterProgressionModule();
    Framework::QuorWin::DefaultElementTemplates::Register();
    Game::RegisterLockstepDataReaders();
    // The match presentation: the level shows the views of every entity the runner runs.
    Game::RegisterViewsModule();
    // The front end's element scripts, which the menu windows' script texts name.
    Game::RegisterMenusModule();
    // The data files the game reads at its start, before anything of the profile is touched.
    std::vector<Game::ClientData::Failure> failures;
    Game::ClientData::RegisterFolder((data / "client").string(), &failures);
    error = CheckClientFiles(data / "client", failures);
    if (error.empty()) error = CheckConfigurationFile(data);
    if (error.empty()) error = CheckGameDataFiles(data);
    if (!error.empty()) return false;
    if (profile.empty() || streaming.empty() || !FillStreaming(streaming, data, error)) {
        if (error.empty()) error = "cannot make the run's folders";
        return false;
    }
    const std::filesystem::path dataFolder = data;
    auto loadErrors = std::make_shared<std::vector<std::string>>();
    Lockstep::RunnerStatics::SetDatabaseStart([dataFolder, loadErrors] {
        const Lockstep::AssetLoadResult loaded = Game::StartSimulationAssets(dataFolder);
        *loadErrors = loaded.Errors;
        return loaded.Ok();
    });
    // Started before the first scene (the game's START finds it started): the timing table
    // the start-up reads is one of its assets.
    if (!Lockstep::RunnerStatics::InitStatics()) {
        error = "the simulation's data in " + dataFolder.string() + " does not load";
        if (!loadErrors->empty()) error += ": " + loadErrors->front();
        return false;
    }
    std::error_code ignored;
    std::filesystem::create_directories(profile, ignored);
    return true;
}

}  // namespace ClientApp
