#pragma once
// PhysicsLayers: the table of physics layers by name (at most 32; a body's Layer and a
// collider's layer are indices into it) and the collision matrix: which pairs of layers
// make contacts in the physics step. Queries do not use the matrix: they take a layer mask
// (bit i for layer i).
//
// The table is an asset (class "PhysicsLayers", looked up by the identifier "PhysicsLayers";
// fields "Layers": the names in index order, "Collisions": the pairs of layer names that
// collide, each {"A": name, "B": name}). Without such an asset the physics uses Default():
//
//   0 "Default"          collides with every layer
//   1 "Walls"            the map's walls
//   2 "Obstacles"        the map's static props (static destructibles, furniture)
//   3 "Hitboxes"         actors (kinematic)
//   4 "Rooms"            exits, bushes and room triggers
//   5 "Props"            doors and dynamic destructibles
//   6 "PickupPhysics"    lying pickups
//   7 "PickupNoPhysics"  flying pickups
//   collisions: Walls-Props, Walls-PickupNoPhysics, Obstacles-Props,
//               Obstacles-PickupNoPhysics, Props-Props, Hitboxes-Rooms
//
// A name the table does not know is an error of the data: Loaded logs it and leaves the
// pair out.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sim/Asset.h"

namespace Lockstep {

class AssetDatabase;

struct PhysicsLayerPair {
    std::string A;
    std::string B;
};

class PhysicsLayers : public Asset {
public:
    static constexpr int32_t MaxLayers = 32;
    static constexpr const char* AssetPath = "PhysicsLayers";

    // The fields of the asset file.
    std::vector<std::string> Layers;
    std::vector<PhysicsLayerPair> Collisions;

    PhysicsLayers() = default;
    PhysicsLayers(std::vector<std::string> layers, std::vector<PhysicsLayerPair> collisions);

    // The table described above.
    static const PhysicsLayers& Default();
    // The asset identified by "PhysicsLayers", or Default() when there is none.
    static const PhysicsLayers& Find(const AssetDatabase& database);

    // Builds the matrix from the fields (called by the database after loading).
    void Loaded(const AssetDatabase& database) override;
    // The same for a table made by code; false (and the errors logged) when a name is
    // unknown, duplicated or empty or when there are more than 32 layers.
    bool Build();

    // The index of the layer, or empty for a name not in the table.
    std::optional<int32_t> NameToLayer(std::string_view name) const;
    // The name of a layer index, empty for an index not in the table.
    std::string_view LayerToName(int32_t layer) const;
    // The mask of the named layers; names not in the table add nothing.
    uint32_t GetMask(std::initializer_list<std::string_view> names) const;
    // Whether bodies on the two layers make contacts.
    bool LayersCollide(int32_t a, int32_t b) const;
    // The layers that collide with `layer` (0 for an index outside the table).
    uint32_t CollisionMask(int32_t layer) const;

private:
    std::array<uint32_t, MaxLayers> _matrix{};
};

}  // namespace Lockstep
