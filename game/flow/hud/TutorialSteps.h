#pragma once
// TutorialSteps: the client data asset with the tutorial overlay's steps (the file
// client/TutorialSteps.json, the resource "TutorialSteps"). Each step is one TutoData as the
// overlay's scene gets it, with its elements named by their path under the in-match panel's
// root ("BottomRightActions/ShootButton"):
//
//   {"id": "MoveTuto", "tutoType": "AXIS_MONITORING", "text": "...", "target": "BottomLeftMoveStick",
//    "axisOrInputs": ["Horizontal", "Vertical"], "onComplete": ["LookTuto"]}
//
// Members: "id" (required, unique), "active", "tutoType" ("BUTTON", "AXIS_MONITORING",
// "INPUT_MONITORING"), "scaleMargin", "delay" (seconds, 0 or more), "locking", "text",
// "skippingTriggersPressingBehaviour", "displayValidationAnimation", "additionalTutosToSkip",
// "target", "axisOrInputs", "button" (the button a BUTTON step stands for) and "onComplete"
// (the ids of the steps its completion event triggers, in order). A member left out keeps
// TutoData's default.

#include <string>
#include <vector>

#include "game/common/ClientJsonReader.h"
#include "game/flow/hud/TutoData.h"
#include "platform/engine/AssetObject.h"

namespace Game {

// A step's settings (its handles and completion event left empty) and the names the
// overlay resolves them from.
struct TutorialStep {
    TutoData data;
    std::string target;
    std::string button;
    std::vector<std::string> onComplete;
};

class TutorialSteps final : public Engine::AssetObject {
public:
    static constexpr const char* ResourcePath = "TutorialSteps";
    static constexpr const char* LogId = "TutorialSteps";

    std::vector<TutorialStep> steps;

    // The registered steps, or null (logged) without them.
    static TutorialSteps* Instance();
    static TutorialSteps* Read(const nlohmann::json& root, ClientJsonReader& reader);
};

}  // namespace Game
