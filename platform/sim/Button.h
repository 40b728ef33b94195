#pragma once
// Button: the state of one input button as three frame numbers: the tick of the last
// release (_frameUp), of the last press (_frameDown) and of the last update
// (_frameCurrent). The button is down while the last press is newer than the last release;
// it was pressed on a tick when its press started on that very tick.
//
// Forms in a bit stream: an input stream (the per-tick input exchanged between peers)
// carries only whether the button is down, one bit, read back as FromBool; any other stream
// (frame snapshots) carries the three frame numbers, 32 bits each, up, down, current.

#include <cstdint>
#include <type_traits>

#include "platform/sim/BitStream.h"

namespace Lockstep {

struct Button {
    int32_t _frameUp = 0;
    int32_t _frameDown = 0;
    int32_t _frameCurrent = 0;

    constexpr bool IsDown() const { return _frameDown > _frameUp; }
    constexpr bool WasPressed() const { return _frameDown > 0 && _frameDown == _frameCurrent; }

    // A button whose IsDown is `down` (up = !down, down = down, current = 1).
    static constexpr Button FromBool(bool down) {
        Button button;
        button._frameUp = down ? 0 : 1;
        button._frameDown = down ? 1 : 0;
        button._frameCurrent = 1;
        return button;
    }

    // Records the button's state on tick `frame`: a press starts when the button was up
    // (or never used), a release when it was down; otherwise only the current tick moves.
    constexpr void Update(int32_t frame, bool pressed) {
        _frameCurrent = frame;
        if (pressed) {
            if (_frameUp > _frameDown || (_frameUp == 0 && _frameDown == 0)) {
                _frameDown = frame;
            }
        } else if (_frameDown > _frameUp) {
            _frameUp = frame;
        }
    }

    // ((17 x 31 + up) x 31 + down) x 31 + current, wrapping 32-bit.
    constexpr int32_t GetHashCode() const {
        uint32_t h = 17u;
        h = h * 31u + static_cast<uint32_t>(_frameUp);
        h = h * 31u + static_cast<uint32_t>(_frameDown);
        h = h * 31u + static_cast<uint32_t>(_frameCurrent);
        return static_cast<int32_t>(h);
    }

    // The form the stream asks for (see above).
    void Serialize(BitStream& stream) {
        if (stream.IsInputStream()) {
            bool down = IsDown();
            stream.Serialize(down);
            if (stream.Reading()) {
                *this = FromBool(down);
            }
            return;
        }
        stream.Serialize(_frameUp);
        stream.Serialize(_frameDown);
        stream.Serialize(_frameCurrent);
    }

    friend constexpr bool operator==(const Button&, const Button&) = default;
};

static_assert(std::has_unique_object_representations_v<Button>);

}  // namespace Lockstep
