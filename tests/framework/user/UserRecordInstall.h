#pragma once
// Puts a user record in the game-logic registry, as the start-up does: an in-memory storage
// "QRUser" in the save manager (a new, empty one), an empty one for each other storage that a
// registered game logic takes its object from and the manager lacks (other tests of the
// program may have registered such logics), then the registry's Initialize over the
// registered types.

#include <memory>
#include <optional>
#include <string>

#include "core/util/TypeDetector.h"
#include "framework/save/GameLogicProvider.h"
#include "framework/save/SaveManager.h"
#include "framework/save/StorageAttribute.h"
#include "framework/user/QRUserData.h"
#include "framework/user/UserModule.h"
#include "tests/framework/save/MemoryStorage.h"

namespace UserTests {

inline std::shared_ptr<Framework::User::QRUserData> InstallUserRecord() {
    using namespace Framework;
    User::RegisterUserModule();
    Save::SaveManager& manager = Save::SaveManager::Instance();
    manager.SetCanSaveLocally(true);
    // A fresh store each time: the save manager outlives a test, and a record left in its
    // store by an earlier test would be read back as this one's save.
    manager.RemoveStorage("QRUser");
    manager.AddLocalStorage(std::make_unique<SaveTests::MemoryStorage>("QRUser", TypeOf<User::QRUserData>()))->Enable();
    GameLogicProvider::Reset();
    auto detector = std::make_shared<Reflection::TypeDetector>(std::make_shared<Reflection::AssemblyDetector>());
    for (const TypeInfo* type : detector->GetTypeByParent<IGameLogic>(true)) {
        const auto declarations = Save::StorageAttribute::Of(type);
        if (declarations.empty() || manager.GetStorage(declarations.front()->Name())) continue;
        manager.AddLocalStorage(std::make_unique<SaveTests::MemoryStorage>(declarations.front()->Name(), type))->Enable();
    }
    Reflection::TypeDetector::SetCurrent(detector);
    GameLogicProvider::Instance()->Initialize();
    Reflection::TypeDetector::SetCurrent(nullptr);
    return User::QRUserData::Instance();
}

}  // namespace UserTests
