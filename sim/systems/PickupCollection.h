#pragma once
// PickupCollection: what collecting a pickup does to the collecting actor, by the pickup's
// kind, after which the pickup is removed.
//
// For now every kind does only what all kinds end with: the pickup's body is disabled and
// the pickup destroyed (at the end of the tick). The kinds' own effects (packs, ammunition,
// money, tokens, loot boxes, weapons) come with the rest of the pickup rules.

namespace Match {

class Frame;
class PickupData;
struct Actor;
struct Pickup;

class PickupCollection {
public:
    // The effect of the pickup's data on the collecting actor, then the pickup's removal.
    static void OnCollect(Frame& f, const PickupData& data, Pickup* pickup, Actor* target);
};

}  // namespace Match
