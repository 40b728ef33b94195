#pragma once
// The one place that includes msgpack-cxx. The library is used header-only and without its
// Boost adaptors, and only by the MessagePack writer and reader of this folder: every file
// that includes it must see the same configuration.

#define MSGPACK_NO_BOOST
#include <msgpack.hpp>
