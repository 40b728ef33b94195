#pragma once
// Input: what one player sends into the simulation for one tick (22 player slots), and
// InputComponent: an actor's input for the current tick after the rules have read the
// buttons.
//
// Bit-stream form of Input: movement (X, Y), rotation, ui (32 bits), the five buttons
// (fire, running, roll, heal, shield; one bit each in an input stream, three frame numbers
// each in a snapshot, see Lockstep::Button), then interactObject (index, version, type).

#include <cstdint>
#include <optional>
#include <type_traits>

#include "platform/sim/BitStream.h"
#include "platform/sim/Button.h"
#include "platform/sim/FP.h"
#include "platform/sim/FPVector2.h"
#include "sim/state/EntityRef.h"
#include "sim/state/RecordHash.h"

namespace Match {

using Lockstep::Button;
using Lockstep::FP;
using Lockstep::FPVector2;

// A command from the user interface.
enum class UI_INPUTS : int32_t {
    NONE = 0,
    REZ_COP = 1,
    INVENTORY_0 = 2,
    INVENTORY_1 = 3,
    INVENTORY_2 = 4,
    GAME_OVER_1 = 5,
    GAME_OVER_2 = 6,
    GAME_OVER_3 = 7,
};

// True for the commands that end the match (GAME_OVER_1, GAME_OVER_2, GAME_OVER_3).
constexpr bool EndsMatch(UI_INPUTS ui) {
    return ui == UI_INPUTS::GAME_OVER_1 || ui == UI_INPUTS::GAME_OVER_2 || ui == UI_INPUTS::GAME_OVER_3;
}

struct Input {
    static constexpr int32_t MAX_COUNT = 22;

    FPVector2 movement;
    FP rotation;
    Button fire;
    Button running;
    Button roll;
    Button heal;
    Button shield;
    UI_INPUTS ui = UI_INPUTS::NONE;
    EntityRef interactObject;
    int32_t _padding0 = 0;

    // The wire form (see above) in the stream's direction.
    void Serialize(Lockstep::BitStream& stream);

    // Writes the record.
    static void Write(Lockstep::BitStream& stream, const Input& input);
    // A record read from the stream into an all-zero Input. Empty, with an error logged, when
    // the stream ends early or the record holds a value no input can have (a ui command or
    // an entity type outside its enumeration).
    static std::optional<Input> Read(Lockstep::BitStream& stream);

    // From 179 over movement, rotation, the five buttons, ui and interactObject.
    constexpr int32_t GetHashCode() const {
        return HashFields(179, movement, rotation, fire, running, roll, heal, shield, ui, interactObject);
    }

    friend constexpr bool operator==(const Input&, const Input&) = default;
};

struct InputComponent {
    FPVector2 movement;
    FP rotation;
    bool fire = false;
    bool running = false;
    bool roll = false;
    bool heal = false;
    bool shield = false;
    uint8_t _padding0[3] = {};
    EntityRef interactObject;
    int32_t _padding1 = 0;

    // movement, rotation, the five bools as one bit each, then interactObject.
    void Serialize(Lockstep::BitStream& stream);

    constexpr int32_t GetHashCode() const {
        return HashFields(97, movement, rotation, fire, running, roll, heal, shield, interactObject);
    }

    friend constexpr bool operator==(const InputComponent&, const InputComponent&) = default;
};

static_assert(std::has_unique_object_representations_v<Input>);
static_assert(std::has_unique_object_representations_v<InputComponent>);

}  // namespace Match
