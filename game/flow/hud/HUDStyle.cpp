/*
 * Turns the style's JSON into a HUDStyle asset, accepting it only as a whole. Read checks the
 * member names, then fills a plain record that starts from the defaults, using tables that pair a
 * JSON name with a field. The reader collects failures along the way, and the asset is created
 * only if there were none. Instance hands out the registered style through a cache shared by all
 * callers.
 */
#include "game/flow/hud/HUDStyle.h"

#include <optional>
#include <utility>
#include <string>

#include "game/common/CachedResource.h"
#include "platform/engine/ColorUtility.h"

namespace Game {
namespace {

// When the reader yields no text, the colour keeps its default.
void ReadColour(const nlohmann::json& root, ClientJsonReader& r, const char* name, Engine::Color& colour) {
    const std::optional<std::string> text = r.Text(root, name, "");
    if (!text) return;
    if (!Engine::ColorUtility::TryParseHtmlString(*text, colour)) r.Fail(name, "expected an HTML colour, found '" + *text + "'");
}

// A number of 0 or more; `what` names it in the failure.
void ReadNonNegative(const nlohmann::json& root, ClientJsonReader& r, const char* name, const char* what, float& value) {
    // Tested before reading, so that a missing member keeps its default. A negative number is
    // still written to the record, but the recorded failure makes Read discard that record.
    if (!root.contains(name)) return;
    value = r.Number(root, name, "");
    if (value < 0) r.Fail(name, std::string("expected a ") + what + " of 0 or more");
}

}  // namespace

HUDStyle* HUDStyle::Instance() {
    static CachedResource<HUDStyle> instance;
    return instance.Get(ResourcePath, LogId);
}

HUDStyle* HUDStyle::Read(const nlohmann::json& root, ClientJsonReader& r) {
    // This list has to match the names read below: a new value needs its field in HUDStyleValues,
    // its name here and a read of its own.
    r.CheckMembers(root, "",
                   {"inmateColor", "copColor", "neutralColor", "chopperComingColor", "emergencyColor", "goldNeutralColor",
                    "goldHighlightColor", "hpRemap", "reviveSeconds", "killTextClip", "revengePanelClip",
                    "prisonerEarnedClip", "reviveTickClip", "popUpClip", "eogStartScale", "eogPopInSeconds",
                    "eogCountUpSeconds", "ammoPanelOpenSeconds", "ammoPanelSlideSpeed", "ammoPanelClosedLeft",
                    "ammoPanelClosedInset", "ammoPanelOpenLeft", "ammoPanelOpenInset"});
    HUDStyleValues read;
    // Each entry pairs a JSON name with a pointer to a member, which `read.*field` applies to the
    // record, so a further colour takes one more line and no new code.
    static constexpr std::pair<const char*, Engine::Color HUDStyleValues::*> colours[] = {
        {"inmateColor", &HUDStyleValues::inmateColor},
        {"copColor", &HUDStyleValues::copColor},
        {"neutralColor", &HUDStyleValues::neutralColor},
        {"chopperComingColor", &HUDStyleValues::chopperComingColor},
        {"emergencyColor", &HUDStyleValues::emergencyColor},
        {"goldNeutralColor", &HUDStyleValues::goldNeutralColor},
        {"goldHighlightColor", &HUDStyleValues::goldHighlightColor},
    };
    static constexpr std::pair<const char*, float HUDStyleValues::*> durations[] = {
        {"reviveSeconds", &HUDStyleValues::reviveSeconds},
        {"killTextClip", &HUDStyleValues::killTextClip},
        {"revengePanelClip", &HUDStyleValues::revengePanelClip},
        {"prisonerEarnedClip", &HUDStyleValues::prisonerEarnedClip},
        {"reviveTickClip", &HUDStyleValues::reviveTickClip},
        {"popUpClip", &HUDStyleValues::popUpClip},
        {"eogPopInSeconds", &HUDStyleValues::eogPopInSeconds},
        {"eogCountUpSeconds", &HUDStyleValues::eogCountUpSeconds},
        {"ammoPanelOpenSeconds", &HUDStyleValues::ammoPanelOpenSeconds},
    };
    // Kept apart from the durations because offsets may be negative; the closed left offset is
    // -400 by default.
    static constexpr std::pair<const char*, float HUDStyleValues::*> placements[] = {
        {"ammoPanelClosedLeft", &HUDStyleValues::ammoPanelClosedLeft},
        {"ammoPanelClosedInset", &HUDStyleValues::ammoPanelClosedInset},
        {"ammoPanelOpenLeft", &HUDStyleValues::ammoPanelOpenLeft},
        {"ammoPanelOpenInset", &HUDStyleValues::ammoPanelOpenInset},
    };
    for (const auto& [name, field] : colours) ReadColour(root, r, name, read.*field);
    for (const auto& [name, field] : durations) ReadNonNegative(root, r, name, "duration", read.*field);
    ReadNonNegative(root, r, "eogStartScale", "scale", read.eogStartScale);
    ReadNonNegative(root, r, "ammoPanelSlideSpeed", "speed", read.ammoPanelSlideSpeed);
    for (const auto& [name, field] : placements)
        if (root.contains(name)) read.*field = r.Number(root, name, "");
    // Assigned without a test for presence, unlike the numbers above, so the reader's result
    // replaces the default curve in either case.
    read.hpRemap = r.Curve(root, "hpRemap", "");
    // Checked once at the end, so reading goes on past a bad member and the later ones are
    // examined too. Creating the asset only after this means a half-read style never exists.
    if (r.Failed()) return nullptr;
    auto* style = Engine::AssetObject::Create<HUDStyle>();
    // The cast limits the assignment to the values, leaving the asset's own base part as Create
    // made it.
    static_cast<HUDStyleValues&>(*style) = std::move(read);
    return style;
}

}  // namespace Game
