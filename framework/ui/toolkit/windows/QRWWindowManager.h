#pragma once
// The toolkit's one manager of windows, made by Instantiate at start-up (Instance is nullptr
// before). So far it holds the registry: the root layout record of every window by name,
// filled by the layout processor from decoded layout files, and the layout size that
// registration gives every window.
//
// Main thread only.

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/StrictSingleton.h"
#include "core/util/Vector2.h"
#include "framework/ui/toolkit/model/QRWContainerModel.h"
#include "framework/ui/toolkit/windows/WindowInfo.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Handle.h"

namespace Framework::QuorWin {

class QRWContainer;

class QRWWindowManager : public StrictSingleton<QRWWindowManager> {
public:
    using WindowList = std::vector<std::shared_ptr<QRWContainerModel>>;

    // The design aspect ratio (width / height) and the factor that layouts narrower than it
    // are scaled by (1 otherwise).
    float LayoutAspectRatioReference = 1.7786666f;
    float LayoutAspectAdapter = 1;
    // The cameras that show interface objects (tagged "2DUI") and every other object.
    Engine::Handle<Engine::Camera> Camera;
    Engine::Handle<Engine::Camera> Camera3D;

    QRWWindowManager() = default;

    // The current layout size, in layout units ((0, 0) until it is set).
    Geometry::Vector2 LayoutSize() const { return _layoutSize; }
    void SetLayoutSize(Geometry::Vector2 size) { _layoutSize = size; }

    // Registers each window of the list in order: its Width becomes the layout width taken
    // to the next whole number and its Height the layout height; a registered window of the
    // same non-empty id is removed first, then the window is stored under its Id (an absent
    // record or Id is an ArgumentNullException; the windows before it stay registered).
    // Also sets LayoutAspectAdapter. `fileFrom`, the layout file's name, is not used.
    void RegisterWindow(const WindowList& windowList, const std::string& fileFrom);

    // Removes the entry stored under the record's Id, whatever record it holds.
    void UnregisterWindow(const QRWContainerModel& window);
    // Removes the entry of the name; nothing when none is registered.
    void UnregisterWindow(const std::string& id);

    // False for an absent or empty name.
    bool HasModel(const std::optional<std::string>& name) const;
    // The registered root record; nullptr for an absent, empty or unregistered name.
    std::shared_ptr<QRWContainerModel> GetModel(const std::optional<std::string>& name) const;
    std::size_t WindowCount() const { return _windowModels.size(); }

    // Refreshes the window depths after a window was added under `newContainer`, when a panel
    // lies at or below it. The depths come with the window stack; until then it does nothing.
    void RefreshDepthIfNeeded(QRWContainer* newContainer) { (void)newContainer; }

private:
    Geometry::Vector2 _layoutSize;
    std::unordered_map<std::string, WindowInfo> _windowModels;
};

}  // namespace Framework::QuorWin
