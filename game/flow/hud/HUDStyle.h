#pragma once
// HUDStyle: the client data asset with the heads-up display's colours, health-border curve
// and durations (the file client/HUDStyle.json, the resource "HUDStyle"). Colours are HTML
// colours ("#RRGGBB" or "#RRGGBBAA"); durations are in seconds; scales and durations are 0 or
// more. A member left out keeps the
// value below.

#include "game/common/ClientJsonReader.h"
#include "platform/engine/AnimationCurve.h"
#include "platform/engine/AssetObject.h"
#include "platform/engine/Color.h"

namespace Game {

// The values of the style, as a plain record.
struct HUDStyleValues {
    Engine::Color inmateColor{1, 0.8f, 0.2f, 1};
    Engine::Color copColor{0.2f, 0.4f, 1, 1};
    Engine::Color neutralColor{1, 1, 1, 1};
    Engine::Color chopperComingColor{1, 0.6f, 0, 1};
    Engine::Color emergencyColor{1, 0, 0, 1};
    Engine::Color goldNeutralColor{1, 1, 1, 1};
    Engine::Color goldHighlightColor{1, 0.85f, 0, 1};
    // The health border's alpha by the lost share of health (0 to 1); none keeps it clear.
    Engine::AnimationCurve hpRemap;
    // The revive-as-cop offer's countdown.
    float reviveSeconds = 5;
    // Clip lengths: the kill line's appearing, the revenge panel, the cop's "+n", the revive
    // countdown's tick and the pop-ups' opening and closing.
    float killTextClip = 1;
    float revengePanelClip = 2;
    float prisonerEarnedClip = 0.8f;
    float reviveTickClip = 0.5f;
    float popUpClip = 0.3f;
    // The end-of-game screen: the scale its groups pop in from, the length of each pop-in and
    // of the trophy count-up.
    float eogStartScale = 0.5f;
    float eogPopInSeconds = 0.3f;
    float eogCountUpSeconds = 2;
    // The ammunition panel: how long it stays open after the last pick-up, its slide's speed
    // (per second), and its closed and open placements (the left offset and the right inset
    // of its rectangle, in pixels).
    float ammoPanelOpenSeconds = 3;
    float ammoPanelSlideSpeed = 2;
    float ammoPanelClosedLeft = -400, ammoPanelClosedInset = 400;
    float ammoPanelOpenLeft = 0, ammoPanelOpenInset = 0;
};

class HUDStyle final : public Engine::AssetObject, public HUDStyleValues {
public:
    static constexpr const char* ResourcePath = "HUDStyle";
    static constexpr const char* LogId = "HUDStyle";

    // The registered style, or null (logged) without one.
    static HUDStyle* Instance();
    static HUDStyle* Read(const nlohmann::json& root, ClientJsonReader& reader);
};

}  // namespace Game
