/*
 * Turns the named layers and the named pairs of a table into 32 row masks, one per layer, so that
 * a collision test is a single bit check. Build writes the masks from the two public fields,
 * called by the constructor or by Loaded, and has to run again after either field changes. The
 * name lookups read Layers directly, while LayersCollide and CollisionMask read only the masks.
 */
#include "platform/sim/PhysicsLayers.h"

#include "platform/sim/AssetDatabase.h"
#include "platform/sim/Log.h"

namespace Lockstep {

PhysicsLayers::PhysicsLayers(std::vector<std::string> layers, std::vector<PhysicsLayerPair> collisions)
    : Layers(std::move(layers)), Collisions(std::move(collisions)) {
    Build();
}

// Built on the first call and shared afterwards. "Walls" (layer 1) ends up with the mask 161: 1
// from "Default" (bit 0), 32 from "Props" (bit 5) and 128 from "PickupNoPhysics" (bit 7).
const PhysicsLayers& PhysicsLayers::Default() {
    static const PhysicsLayers table(
        {"Default", "Walls", "Obstacles", "Hitboxes", "Rooms", "Props", "PickupPhysics", "PickupNoPhysics"},
        {{"Walls", "Props"},
         {"Walls", "PickupNoPhysics"},
         {"Obstacles", "Props"},
         {"Obstacles", "PickupNoPhysics"},
         {"Props", "Props"},
         {"Hitboxes", "Rooms"}});
    return table;
}

const PhysicsLayers& PhysicsLayers::Find(const AssetDatabase& database) {
    const PhysicsLayers* table = database.Find<PhysicsLayers>(AssetPath);
    return table != nullptr ? *table : Default();
}

// The result of Build is dropped: a table with errors stays in use with the rows that could be
// built.
void PhysicsLayers::Loaded(const AssetDatabase& database) {
    (void)database;
    Build();
}

bool PhysicsLayers::Build() {
    // Build may run more than once, so pairs of an earlier run must not stay in the rows.
    _matrix.fill(0);
    bool ok = true;
    const std::string owner = Path().empty() ? std::string("physics layer table") : "physics layer table '" + Path() + "'";
    if (Layers.size() > static_cast<size_t>(MaxLayers)) {
        Log::Error(owner + ": more than 32 layers; the layers after the 32nd are left out");
        ok = false;
    }
    for (size_t i = 0; i < Layers.size() && i < static_cast<size_t>(MaxLayers); ++i) {
        if (Layers[i].empty()) {
            Log::Error(owner + ": layer " + std::to_string(i) + " has no name");
            ok = false;
        }
        for (size_t j = 0; j < i; ++j) {
            if (!Layers[i].empty() && Layers[i] == Layers[j]) {
                Log::Error(owner + ": layer name '" + Layers[i] + "' is used twice");
                ok = false;
            }
        }
    }
    // "Default" (when the table has it) collides with every layer.
    const std::optional<int32_t> defaultLayer = NameToLayer("Default");
    if (defaultLayer) {
        for (int32_t layer = 0; layer < MaxLayers; ++layer) {
            _matrix[static_cast<size_t>(layer)] |= uint32_t{1} << *defaultLayer;
            _matrix[static_cast<size_t>(*defaultLayer)] |= uint32_t{1} << layer;
        }
    }
    for (const PhysicsLayerPair& pair : Collisions) {
        const std::optional<int32_t> a = NameToLayer(pair.A);
        const std::optional<int32_t> b = NameToLayer(pair.B);
        if (!a || !b) {
            Log::Error(owner + ": collision pair ('" + pair.A + "', '" + pair.B + "') names a layer that is not in the table");
            ok = false;
            continue;
        }
        // Both rows get the bit, which keeps the matrix symmetric: LayersCollide(a, b) equals
        // LayersCollide(b, a).
        _matrix[static_cast<size_t>(*a)] |= uint32_t{1} << *b;
        _matrix[static_cast<size_t>(*b)] |= uint32_t{1} << *a;
    }
    return ok;
}

// The first match wins, so a name used twice means its lower index. Names after the 32nd are not
// found, which keeps every shift by a found layer within 32 bits.
std::optional<int32_t> PhysicsLayers::NameToLayer(std::string_view name) const {
    for (size_t i = 0; i < Layers.size() && i < static_cast<size_t>(MaxLayers); ++i) {
        if (Layers[i] == name) {
            return static_cast<int32_t>(i);
        }
    }
    return std::nullopt;
}

std::string_view PhysicsLayers::LayerToName(int32_t layer) const {
    if (layer < 0 || layer >= MaxLayers || static_cast<size_t>(layer) >= Layers.size()) {
        return {};
    }
    return Layers[static_cast<size_t>(layer)];
}

// In the default table {"Walls", "Props"} gives 2 + 32 = 34.
uint32_t PhysicsLayers::GetMask(std::initializer_list<std::string_view> names) const {
    uint32_t mask = 0;
    for (std::string_view name : names) {
        if (const std::optional<int32_t> layer = NameToLayer(name)) {
            mask |= uint32_t{1} << *layer;
        }
    }
    return mask;
}

bool PhysicsLayers::LayersCollide(int32_t a, int32_t b) const {
    if (a < 0 || a >= MaxLayers || b < 0 || b >= MaxLayers) {
        return false;
    }
    return (_matrix[static_cast<size_t>(a)] & (uint32_t{1} << b)) != 0;
}

uint32_t PhysicsLayers::CollisionMask(int32_t layer) const {
    if (layer < 0 || layer >= MaxLayers) {
        return 0;
    }
    return _matrix[static_cast<size_t>(layer)];
}

}  // namespace Lockstep
