#pragma once
// The engine's value types in backend MessagePack bodies: arrays of their float components
// in the 32-bit float form: 2D vectors [x, y], 3D vectors [x, y, z], quaternions
// [x, y, z, w] and rectangles [x, y, width, height]. Reading takes any number form and
// refuses an array of another length.

#include <array>
#include <cstddef>
#include <string>

#include "core/util/MessagePackException.h"
#include "core/util/Rect.h"
#include "core/util/Vector2.h"
#include "framework/data/IMessagePackFormatter.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector3.h"

namespace Framework::Online {

template <class T>
struct EngineValueForm {
    static constexpr bool available = false;
};
template <>
struct EngineValueForm<Geometry::Vector2> {
    static constexpr bool available = true;
    static std::array<float, 2> Split(const Geometry::Vector2& v) { return {v.x, v.y}; }
    static Geometry::Vector2 Join(const std::array<float, 2>& c) { return {c[0], c[1]}; }
};
template <>
struct EngineValueForm<Engine::Vector3> {
    static constexpr bool available = true;
    static std::array<float, 3> Split(const Engine::Vector3& v) { return {v.x, v.y, v.z}; }
    static Engine::Vector3 Join(const std::array<float, 3>& c) { return {c[0], c[1], c[2]}; }
};
template <>
struct EngineValueForm<Engine::Quaternion> {
    static constexpr bool available = true;
    static std::array<float, 4> Split(const Engine::Quaternion& q) { return {q.x, q.y, q.z, q.w}; }
    static Engine::Quaternion Join(const std::array<float, 4>& c) { return {c[0], c[1], c[2], c[3]}; }
};
template <>
struct EngineValueForm<Geometry::Rect> {
    static constexpr bool available = true;
    static std::array<float, 4> Split(const Geometry::Rect& r) { return {r.x(), r.y(), r.width(), r.height()}; }
    static Geometry::Rect Join(const std::array<float, 4>& c) { return {c[0], c[1], c[2], c[3]}; }
};

template <class T>
    requires EngineValueForm<T>::available
class EngineValueFormatter final : public IMessagePackFormatter<T> {
public:
    using Form = EngineValueForm<T>;
    static constexpr std::size_t kCount = decltype(Form::Split(T{}))().size();

    void Serialize(Varnok::Serialization::MessagePackWriter& writer, const T& value) const override {
        writer.PackArrayHeader(static_cast<std::uint32_t>(kCount));
        for (const float c : Form::Split(value)) writer.PackSingle(c);
    }
    T Deserialize(Varnok::Serialization::MessagePackReader& reader) const override {
        if (reader.ReadArrayLength() != kCount)
            throw Varnok::Serialization::MessagePackException("An engine value of " + std::to_string(kCount) +
                                                              " components was expected.");
        std::array<float, kCount> c{};
        for (float& v : c) v = static_cast<float>(reader.ReadDouble());
        return Form::Join(c);
    }
};

}  // namespace Framework::Online
