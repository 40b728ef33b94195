/*
 * Keeps one count of pulses for the whole program, created at zero on first use.
 */
#include "platform/engine/Haptics.h"

namespace Engine {

namespace {
int& Pulses() {
    static int pulses = 0;
    return pulses;
}
}  // namespace

void Haptics::Pulse() { ++Pulses(); }
int Haptics::pulseCount() { return Pulses(); }
void Haptics::Reset() { Pulses() = 0; }

}  // namespace Engine
