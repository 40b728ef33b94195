#pragma once
// A message of the message channel: its data and its kind, the simple name of the data's
// type (a Message<PushPost> has the kind "PushPost"). A MessagePack record without keys: it
// is written as an empty map.

#include <string>
#include <tuple>
#include <typeinfo>
#include <utility>

#include "framework/online/internal/SimpleTypeName.h"

namespace Framework::Online {

template <class T>
struct Message {
    T Data{};
    std::string Kind = Internal::SimpleTypeName(typeid(T));

    Message() = default;
    explicit Message(T data) : Data(std::move(data)) {}

    static std::tuple<> MessagePackKeys() { return {}; }
};

}  // namespace Framework::Online
