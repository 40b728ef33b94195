#pragma once
// A clip-based animation component (clips played by name, no state machine). Nothing is
// animated: it keeps its clips with their lengths and the clip it plays when none is named,
// and records every play it was asked for. Copies take the clips and the default clip along;
// not the record.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Behaviour.h"

namespace Engine {

struct AnimationClipInfo {
    std::string name;
    float length = 0;  // seconds
};

class Animation final : public Behaviour {
public:
    // Adds a clip of that length in seconds (a name it has already takes the new length). The
    // first clip added becomes the default clip unless one is set.
    void AddClip(std::string name, float length);
    const std::vector<AnimationClipInfo>& clips() const { return _clips; }
    bool HasClip(std::string_view name) const;
    // The length of the named clip; 0 for a clip it lacks.
    float ClipLength(std::string_view name) const;

    // The clip played when none is named ("" for none); its length (0 for none).
    const std::string& clip() const { return _clip; }
    void SetClip(std::string name) { _clip = std::move(name); }
    float clipLength() const { return ClipLength(_clip); }

    // Plays the default clip, or the named one: recorded and true; false (and nothing
    // recorded) for a clip it lacks.
    bool Play();
    bool Play(std::string_view name);
    // Stops every clip: recorded as a play of "".
    void Stop();

    // The clips played, in order ("" for a stop).
    const std::vector<std::string>& plays() const { return _plays; }
    int PlayCount(std::string_view name) const;

    std::unique_ptr<Component> Clone() const override;

private:
    std::vector<AnimationClipInfo> _clips;
    std::string _clip;
    std::vector<std::string> _plays;
};

}  // namespace Engine
