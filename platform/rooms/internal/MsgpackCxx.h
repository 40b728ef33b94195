#pragma once
// The room service's one include of msgpack-cxx, used header-only and without its Boost
// adaptors: every file of this library that includes it sees the same configuration.

#define MSGPACK_NO_BOOST
#include <msgpack.hpp>
