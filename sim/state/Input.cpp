/*
 * Carries both input records through a bit stream, with one field order serving reading and
 * writing. Read adds the value checks that Serialize leaves out.
 */
#include "sim/state/Input.h"

#include <string>

#include "platform/sim/Log.h"

namespace Match {

void Input::Serialize(Lockstep::BitStream& stream) {
    stream.Serialize(movement);
    stream.Serialize(rotation);
    int32_t command = static_cast<int32_t>(ui);
    stream.Serialize(command);
    // On reading, this cast accepts any 32-bit number; Read checks the range afterwards.
    ui = static_cast<UI_INPUTS>(command);
    fire.Serialize(stream);
    running.Serialize(stream);
    roll.Serialize(stream);
    heal.Serialize(stream);
    shield.Serialize(stream);
    interactObject.Serialize(stream);
}

void Input::Write(Lockstep::BitStream& stream, const Input& input) {
    // Serialize may assign to its fields, so a const record has to go through a copy.
    Input copy = input;
    copy.Serialize(stream);
}

std::optional<Input> Input::Read(Lockstep::BitStream& stream) {
    Input input;
    input.Serialize(stream);
    // Checked before the values, which mean nothing after a short read.
    if (stream.Failed()) {
        Lockstep::Log::Error("Input: the input record is cut short; it is rejected");
        return std::nullopt;
    }
    const int32_t command = static_cast<int32_t>(input.ui);
    const int32_t type = static_cast<int32_t>(input.interactObject._type);
    // ui 7 (GAME_OVER_3) passes and 8 is rejected. Type 0 passes without being an entity type, as
    // an unset reference holds it.
    if (command < 0 || command > static_cast<int32_t>(UI_INPUTS::GAME_OVER_3) || (type != 0 && !IsEntityType(type))) {
        Lockstep::Log::Error("Input: the input record holds ui " + std::to_string(command) + " and entity type " +
                             std::to_string(type) + "; it is rejected");
        return std::nullopt;
    }
    return input;
}

void InputComponent::Serialize(Lockstep::BitStream& stream) {
    stream.Serialize(movement);
    stream.Serialize(rotation);
    stream.Serialize(fire);
    stream.Serialize(running);
    stream.Serialize(roll);
    stream.Serialize(heal);
    stream.Serialize(shield);
    interactObject.Serialize(stream);
}

}  // namespace Match
