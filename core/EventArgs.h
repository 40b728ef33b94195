#pragma once
// The arguments of an event that carries nothing besides its sender.

namespace Framework {

struct EventArgs {
    static const EventArgs Empty;
};

inline const EventArgs EventArgs::Empty{};

}  // namespace Framework
