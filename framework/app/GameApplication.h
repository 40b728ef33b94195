#pragma once
// The process-wide record of the game: its game state and loading state, each with an event
// raised after every assignment (also of the same value), and a bag of named properties.
//
//   GameApplication::Instance()->GameStateChanged.Add([](GameApplication*, const EventArgs&) { ... });
//   GameApplication::Instance()->SetGameState(GameState::Playing);
//
// Adding and removing handlers is safe from any thread (the handler list is replaced as a
// whole); the states and the properties belong to the main thread.

#include <map>
#include <mutex>
#include <string>

#include "core/EventArgs.h"
#include "core/HandlerList.h"
#include "core/util/Any.h"

namespace Framework {

enum class GameState { Start = 0, Loading = 1, SwitchLevel = 2, Playing = 3, Pause = 4, Exit = 5 };

enum class LoadingState {
    SearchingPatch = 0,
    DownloadingPatch = 1,
    LoadingData = 2,
    LoadingResources = 3,
    LoadingAssets = 4,
    LoadingSave = 5,
    RetrievingSave = 6,
    ConnectingUser = 7,
    PreparingLevel = 8,
};

class GameApplication {
public:
    // Made on first use, once, also when first used from two threads at a time.
    static GameApplication* Instance();

    GameState gameState() const { return _gameState; }
    void SetGameState(GameState value);
    LoadingState loadingState() const { return _loadingState; }
    void SetLoadingState(LoadingState value);

    // The property's value as T; T's default for a key never set or set to an empty value. A
    // value of another type is an invalid cast.
    template <class T>
    T GetProperty(const std::string& key) const {
        const auto it = _properties.find(key);
        if (it == _properties.end() || !it->second.HasValue()) return T{};
        return it->second.As<T>();
    }
    // Adds or replaces the property.
    template <class T>
    void SetProperty(const std::string& key, T value) {
        _properties[key] = Any(std::move(value));
    }

    // The application as sender, and empty arguments.
    HandlerList<GameApplication*, const EventArgs&> GameStateChanged;
    HandlerList<GameApplication*, const EventArgs&> LoadingStateChanged;

private:
    GameApplication() = default;

    static std::mutex Locker;
    GameState _gameState = GameState::Start;
    LoadingState _loadingState = LoadingState::SearchingPatch;
    std::map<std::string, Any> _properties;
};

}  // namespace Framework
