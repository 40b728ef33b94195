#pragma once
// The developer screen of the cloud filters: drawn with the immediate-mode GUI over the black
// screen "Debug-EmptyBlackScreen" of the debug layer (1000). It lists the filters with a
// "REMOVE" button each, adds the typed text ("ADD FILTER") and saves ("SAVE", enabled while
// the list was changed since the last fetch or save). One instance, on a scene object
// "FabricCloudFiltersGUI" made by the first Show. Main thread only.

#include <memory>
#include <string>

#include "platform/engine/Behaviour.h"

namespace Framework::QuorWin {
class QRWContainer;
}

namespace Framework {

class FabricCloudFiltersGUI : public Engine::Behaviour {
public:
    static constexpr float bigButtonHeightRatio = 0.07f;
    static constexpr const char* kScreenName = "Debug-EmptyBlackScreen";
    static constexpr int kScreenLayer = 1000;

    // Opens the screen (making the instance when there is none) and fetches the filters.
    static void Show();
    static void Close();
    // The instance, or nullptr.
    static FabricCloudFiltersGUI* Instance();

    const std::shared_ptr<QuorWin::QRWContainer>& currentScreen() const { return _currentScreen; }
    bool filterAreDirty() const { return _filterAreDirty; }
    const std::string& newFilter() const { return _newFilter; }

protected:
    void Awake() override;
    void Start() override;
    void OnGUI() override;

private:
    void Refresh();

    std::shared_ptr<QuorWin::QRWContainer> _currentScreen;
    std::string _newFilter;
    bool _filterAreDirty = false;
};

}  // namespace Framework
