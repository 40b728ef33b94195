#pragma once
// Quick navigation through the windows by a path of segments ("shop/chest"). Every live
// QuickNavigation behaviour is a handler: HandlePath gives each segment, in order, to the
// script function "OnQuickNavigation" (segment) of every handler whose element is alive and
// whose scene object is active in the hierarchy. When no handler took a segment and
// allowAutoSimulateClick is set, the first element with the segment as id under the visible
// screens of the screen stack (in their order) is clicked on the user's behalf.

#include <string>
#include <string_view>
#include <vector>

#include "framework/ui/toolkit/elements/QRWAbstractBehaviour.h"

namespace Framework::UI {

class QuickNavigation : public QuorWin::QRWAbstractBehaviour {
public:
    static constexpr std::string_view onQuickNavigationEventName = "OnQuickNavigation";
    static inline bool allowAutoSimulateClick = true;

    QuickNavigation() = default;
    ~QuickNavigation() override;
    QuickNavigation(const QuickNavigation&) = delete;
    QuickNavigation& operator=(const QuickNavigation&) = delete;

    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<QuickNavigation>(); }
    static void Reflect(TypeBuilder<QuickNavigation>& t);

    // Enters the handlers (once).
    void OnCreated() override;

    static void HandlePath(const std::string& path);
    // The live handlers, each once, in the order they entered.
    static const std::vector<QuickNavigation*>& openedHandlers();

private:
    static std::vector<QuickNavigation*>& Handlers();
    // The handlers that took the segment.
    static int Dispatch(const std::string& segment);
    static void ClickFirstWithId(const std::string& id);
};

}  // namespace Framework::UI

CELLBLOCK_EXTERN_TYPE(::Framework::UI::QuickNavigation)
