/*
 * Turns the client's JSON into an asset holding the tutorial's steps, or into nothing when any
 * part of it is invalid. Read hands each element of "steps" to ReadStep, which fills one record
 * through the shared reader and the helpers for name lists and step types. Errors don't throw
 * here: they are noted on the reader with the member's path, parsing runs on, and Read checks once
 * at the end. Instance puts a cache in front of the loading.
 */
#include "game/flow/hud/TutorialSteps.h"

#include <algorithm>
#include <optional>
#include <string>

#include "game/common/CachedResource.h"

namespace Game {
namespace {

// An array of strings; empty when absent.
std::vector<std::string> ReadNames(const nlohmann::json& object, ClientJsonReader& r, const char* name,
                                   const std::string& path) {
    std::vector<std::string> names;
    const auto member = object.find(name);
    // Absent, null or already failed input all give an empty list; only the first two leave the
    // reader as it was.
    if (member == object.end() || member->is_null() || r.Failed()) return names;
    const std::string where = ClientJsonReader::Join(path, name);
    if (!member->is_array()) {
        r.Fail(where, "expected an array of strings");
        return names;
    }
    for (std::size_t i = 0; i < member->size(); ++i) {
        if (!(*member)[i].is_string()) {
            r.Fail(where + "[" + std::to_string(i) + "]", "expected a string");
            // The names gathered so far are dropped too: ["A", 3] fails at index 1 and returns an
            // empty list, not "A".
            return {};
        }
        names.push_back((*member)[i].get<std::string>());
    }
    return names;
}

// The match is exact, case included. No value means an unknown name, which lets ReadStep report it
// under the member's path.
std::optional<TUTO_TYPE> TypeNamed(const std::string& name) {
    if (name == "BUTTON") return TUTO_TYPE::BUTTON;
    if (name == "AXIS_MONITORING") return TUTO_TYPE::AXIS_MONITORING;
    if (name == "INPUT_MONITORING") return TUTO_TYPE::INPUT_MONITORING;
    return std::nullopt;
}

TutorialStep ReadStep(const nlohmann::json& object, const std::string& path, ClientJsonReader& r) {
    // Every name read below is listed here, so a new member has to be added in both places.
    r.CheckMembers(object, path,
                   {"id", "active", "tutoType", "scaleMargin", "delay", "locking", "text",
                    "skippingTriggersPressingBehaviour", "displayValidationAnimation", "additionalTutosToSkip", "target",
                    "axisOrInputs", "button", "onComplete"});
    TutorialStep step;
    TutoData& tuto = step.data;
    const std::optional<std::string> id = r.Text(object, "id", path);
    if (!id || id->empty()) r.Fail(ClientJsonReader::Join(path, "id"), "expected a step id");
    tuto.id = id.value_or("");
    // Testing contains() first leaves TutoData's own default in place when the member is left out;
    // the same holds for scaleMargin, delay and locking.
    if (object.contains("active")) tuto.active = r.Flag(object, "active", path);
    if (const std::optional<std::string> type = r.Text(object, "tutoType", path)) {
        if (const std::optional<TUTO_TYPE> known = TypeNamed(*type))
            tuto.tutoType = *known;
        else
            r.Fail(ClientJsonReader::Join(path, "tutoType"), "unknown step type '" + *type + "'");
    }
    if (object.contains("scaleMargin")) tuto.scaleMargin = r.Number(object, "scaleMargin", path);
    if (object.contains("delay")) {
        tuto.delay = r.Number(object, "delay", path);
        // The bound is inclusive: 0 passes, -0.5 fails.
        if (tuto.delay < 0) r.Fail(ClientJsonReader::Join(path, "delay"), "expected seconds of 0 or more");
    }
    if (object.contains("locking")) tuto.locking = r.Flag(object, "locking", path);
    tuto.text = r.Text(object, "text", path).value_or("");
    tuto.skippingTriggersPressingBehaviour = r.Flag(object, "skippingTriggersPressingBehaviour", path);
    tuto.displayValidationAnimation = r.Flag(object, "displayValidationAnimation", path);
    tuto.additionalTutosToSkip = ReadNames(object, r, "additionalTutosToSkip", path);
    step.target = r.Text(object, "target", path).value_or("");
    tuto.axisOrInputs = ReadNames(object, r, "axisOrInputs", path);
    step.button = r.Text(object, "button", path).value_or("");
    step.onComplete = ReadNames(object, r, "onComplete", path);
    return step;
}

}  // namespace

TutorialSteps* TutorialSteps::Instance() {
    static CachedResource<TutorialSteps> instance;
    return instance.Get(ResourcePath, LogId);
}

TutorialSteps* TutorialSteps::Read(const nlohmann::json& root, ClientJsonReader& r) {
    r.CheckMembers(root, "", {"steps"});
    std::vector<TutorialStep> steps;
    r.Objects(root, "steps", "", [&](const nlohmann::json& element, const std::string& path) {
        TutorialStep step = ReadStep(element, path, r);
        // The search covers only the steps before this one, so a repeated id is reported at its
        // later occurrence. Two steps without ids both carry "" and would match, but the Failed()
        // test keeps the earlier error from being followed by this one.
        const bool twice =
            std::any_of(steps.begin(), steps.end(), [&](const TutorialStep& other) { return other.data.id == step.data.id; });
        if (twice && !r.Failed()) r.Fail(ClientJsonReader::Join(path, "id"), "a second step with the id '" + step.data.id + "'");
        steps.push_back(std::move(step));
    });
    // One failure anywhere rejects the whole list. The asset is created only after this test, so a
    // partly filled one never exists.
    if (r.Failed()) return nullptr;
    auto* asset = Engine::AssetObject::Create<TutorialSteps>();
    asset->steps = std::move(steps);
    return asset;
}

}  // namespace Game
