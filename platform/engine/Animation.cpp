/*
 * Keeps a list of clips and a log of play requests. Play checks a name against the list before
 * logging it, Stop logs an empty entry, and PlayCount counts matching entries. Clone starts with a
 * fresh log.
 */
#include "platform/engine/Animation.h"

#include <algorithm>

namespace Engine {

void Animation::AddClip(std::string name, float length) {
    for (AnimationClipInfo& c : _clips)
        if (c.name == name) {
            c.length = length;
            return;
        }
    // The name is copied here before the next line moves it away.
    if (_clip.empty()) _clip = name;
    _clips.push_back({std::move(name), length});
}

bool Animation::HasClip(std::string_view name) const {
    return std::any_of(_clips.begin(), _clips.end(), [&](const AnimationClipInfo& c) { return c.name == name; });
}

float Animation::ClipLength(std::string_view name) const {
    for (const AnimationClipInfo& c : _clips)
        if (c.name == name) return c.length;
    return 0;
}

bool Animation::Play() { return Play(_clip); }

bool Animation::Play(std::string_view name) {
    // Refusing the empty name keeps empty log entries for Stop alone, even if a clip was added
    // without a name.
    if (name.empty() || !HasClip(name)) return false;
    _plays.emplace_back(name);
    return true;
}

void Animation::Stop() { _plays.emplace_back(); }

int Animation::PlayCount(std::string_view name) const {
    return static_cast<int>(std::count(_plays.begin(), _plays.end(), name));
}

std::unique_ptr<Component> Animation::Clone() const {
    auto copy = std::make_unique<Animation>();
    copy->_clips = _clips;
    copy->_clip = _clip;
    return copy;
}

}  // namespace Engine
