/*
 * Creates or loads one object per game-logic class and later swaps in objects from loaded saves.
 * Initialize first fills the registry through SearchGameLogic and only then starts the objects, so
 * an object's Initialize can already look up the others. SetLogic replaces a single entry and
 * starts the new object by itself. The shared instance sits behind one mutex, which Instance and
 * Reset both take; the registry's own contents are not locked.
 */
#include "framework/save/GameLogicProvider.h"

#include "core/SimpleTask.h"
#include "core/util/TypeDetector.h"
#include "framework/save/LocalStorage.h"
#include "framework/save/SaveData.h"
#include "framework/save/SaveManager.h"
#include "framework/save/StorageAttribute.h"
#include "platform/base/Exception.h"
#include "platform/base/Format.h"

namespace Framework {

namespace {

std::mutex& Locker() {
    static std::mutex locker;
    return locker;
}

std::shared_ptr<GameLogicProvider>& Held() {
    static std::shared_ptr<GameLogicProvider> instance;
    return instance;
}

// The first object of the storage; absent when it has none.
Any GetLogicFromSave(const std::string& storageName) {
    Save::LocalStorage* storage = Save::SaveManager::Instance().GetStorage(storageName);
    if (!storage) throw Base::ArgumentException(Base::FormatV("Failed to find storage {0}", storageName));
    const std::vector<Any> data = storage->GetData();
    if (data.empty() || !data.front().HasValue()) return {};
    return data.front();
}

}  // namespace

std::shared_ptr<GameLogicProvider> GameLogicProvider::Instance() {
    std::lock_guard guard(Locker());
    if (!Held()) Held() = std::make_shared<GameLogicProvider>();
    // Returns a shared pointer, so a caller that still holds the registry keeps it alive after
    // Reset.
    return Held();
}

void GameLogicProvider::Reset() {
    std::lock_guard guard(Locker());
    Held().reset();
}

std::shared_ptr<ITask> GameLogicProvider::GetInitializeTask() {
    std::shared_ptr<GameLogicProvider> provider = Instance();
    return std::make_shared<SimpleTask>("GameLogics", [provider] { provider->Initialize(); });
}

void GameLogicProvider::Initialize() {
    SearchGameLogic();
    InitializeGameLogics();
}

void GameLogicProvider::SearchGameLogic() {
    for (const TypeInfo* type : Reflection::TypeDetector::Current()->GetTypeByParent<IGameLogic>(true)) {
        // A repeated Initialize adds only classes not registered yet, but InitializeGameLogics
        // then runs on the old objects again too.
        if (Find(type)) continue;
        GameLogicInfo info;
        const auto declarations = Save::StorageAttribute::Of(type);
        if (!declarations.empty()) {
            info.IsFromSave = true;
            info.SaveStorage = declarations.front()->Name();
            // A missing storage throws before this class is added; classes found earlier stay
            // registered, and none is initialised in that run.
            info.GameLogic = GetLogicFromSave(info.SaveStorage);
        }
        // Covers both a class without a declaration and a storage without an object. SaveStorage
        // keeps its name in the second case, so the new save object is still bound to that
        // storage.
        if (!info.GameLogic.HasValue()) {
            info.GameLogic = type->CreateInstance();
            info.IsFromSave = false;
        }
        if (auto* data = info.GameLogic.TryGet<Save::SaveData>()) data->SetStorage(info.SaveStorage);
        _gameLogicMaps.emplace_back(type, std::move(info));
    }
}

void GameLogicProvider::InitializeGameLogics() {
    for (auto& [type, info] : _gameLogicMaps)
        if (auto* logic = info.GameLogic.TryGet<IGameLogic>()) logic->Initialize();
}

// The pointer leads into the vector, so it must not be kept across a search that adds entries.
GameLogicInfo* GameLogicProvider::Find(const TypeInfo* type) {
    for (auto& [registered, info] : _gameLogicMaps)
        if (registered == type) return &info;
    return nullptr;
}

const Any& GameLogicProvider::GetLogic(const TypeInfo* type) const {
    // Gives the returned reference something lasting to refer to when the class is not registered.
    static const Any none;
    for (const auto& [registered, info] : _gameLogicMaps)
        if (registered == type) return info.GameLogic;
    return none;
}

void GameLogicProvider::SetLogic(const Any& item) {
    if (!item.HasValue()) return;
    GameLogicInfo* info = Find(item.Type());
    if (!info) return;
    // Read before the entry is overwritten, since that may release the old object. The old
    // object's own storage takes precedence over the registered name.
    std::string storage = info->SaveStorage;
    if (const auto* old = info->GameLogic.TryGet<Save::SaveData>())
        if (old->Storage()) storage = *old->Storage();
    info->GameLogic = item;
    if (auto* data = item.TryGet<Save::SaveData>()) {
        data->SetFromSave(true);
        data->SetStorage(storage);
    }
    if (auto* logic = item.TryGet<IGameLogic>()) {
        // Runs after the entry and the storage are set, so the logic sees itself registered and
        // bound.
        logic->Initialize();
        logic->OnDataUpdated();
    }
}

void GameLogicProvider::OnDataUpdated() {
    for (auto& [type, info] : _gameLogicMaps)
        if (auto* logic = info.GameLogic.TryGet<IGameLogic>()) logic->OnDataUpdated();
    _dataUpdated.Raise();
}

}  // namespace Framework
