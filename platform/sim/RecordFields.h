#pragma once
// The package's reflective walk over plain-data records, and the two walkers that use it:
// RecordStream (a record read from or written to a bit stream, field by field) and
// RecordDumper (a readable "name: value" text of a record, see RecordDumper.h).
//
// A record R is described by a free function VisitRecord(visitor, R&), found by
// argument-dependent lookup, that names each field in its walk order:
//   visitor("name", field);
// A field is a plain value (bool, integers, char16_t, an enumeration, FP, FPVector2,
// FPVector3), a nested record, or a fixed array of either (element 0 first). Padding is
// not named. This header describes the package's own records; a game describes its records
// the same way in its own namespace.
//
// Streaming a record that has its own Serialize(BitStream&) uses that form; every other
// record is streamed through its VisitRecord.

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "platform/sim/AIBlackboardComponent.h"
#include "platform/sim/AssetRef.h"
#include "platform/sim/BitSet256.h"
#include "platform/sim/BitStream.h"
#include "platform/sim/Button.h"
#include "platform/sim/DynamicBody.h"
#include "platform/sim/FP.h"
#include "platform/sim/FPVector2.h"
#include "platform/sim/FPVector3.h"
#include "platform/sim/HFSMAgent.h"
#include "platform/sim/NavMeshAgent.h"
#include "platform/sim/PlayerRef.h"
#include "platform/sim/RNGSession.h"
#include "platform/sim/Shape2DConfig.h"
#include "platform/sim/SimulationConfig.h"
#include "platform/sim/Transform2D.h"
#include "platform/sim/ViewTemplate.h"

namespace Lockstep {

// True for the values a walk names as one plain field.
template <class T>
inline constexpr bool IsPlainField =
    std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, FP> || std::is_same_v<T, FPVector2> ||
    std::is_same_v<T, FPVector3>;

// Reads or writes records through a bit stream in their walk order.
class RecordStream {
public:
    explicit RecordStream(BitStream& stream) : _stream(stream) {}

    BitStream& Stream() { return _stream; }

    template <class T>
    void operator()(const char* name, T& value) {
        (void)name;
        if constexpr (std::is_enum_v<T>) {
            auto raw = static_cast<std::underlying_type_t<T>>(value);
            _stream.Serialize(raw);
            value = static_cast<T>(raw);
        } else if constexpr (IsPlainField<T>) {
            _stream.Serialize(value);
        } else if constexpr (requires(T& record, BitStream& stream) { record.Serialize(stream); }) {
            value.Serialize(_stream);
        } else {
            VisitRecord(*this, value);
        }
    }

    template <class T, size_t N>
    void operator()(const char* name, T (&values)[N]) {
        for (T& value : values) {
            (*this)(name, value);
        }
    }

private:
    BitStream& _stream;
};

// --- The package's records ---

template <class V, class T>
void VisitRecord(V& v, AssetRefT<T>& ref) {
    v("_id", ref._id);
}

template <class V>
void VisitRecord(V& v, PlayerRef& ref) {
    v("_index", ref._index);
}

template <class V>
void VisitRecord(V& v, Transform2D& transform) {
    v("Position", transform.Position);
    v("Rotation", transform.Rotation);
}

template <class V>
void VisitRecord(V& v, Shape2DConfig& shape) {
    v("ShapeType", shape.ShapeType);
    v("BroadRadius", shape.BroadRadius);
    v("CircleRadius", shape.CircleRadius);
    v("BoxExtents", shape.BoxExtents);
}

template <class V>
void VisitRecord(V& v, DynamicBody& body) {
    v("Shape", body.Shape);
    v("Velocity", body.Velocity);
    v("Mass", body.Mass);
    v("Material", body.Material);
    v("Kind", body.Kind);
    v("Layer", body.Layer);
    v("Enabled", body.Enabled);
    v("IsTrigger", body.IsTrigger);
}

template <class V>
void VisitRecord(V& v, ViewTemplate& view) {
    v("View", view.View);
}

template <class V>
void VisitRecord(V& v, NavMeshAgent& agent) {
    v("Config", agent.Config);
    v("Mesh", agent.Mesh);
    v("Target", agent.Target);
    v("Velocity", agent.Velocity);
    v("Speed", agent.Speed);
    v("InactiveRegions", agent.InactiveRegions);
    v("WaypointCount", agent.WaypointCount);
    v("CurrentWaypoint", agent.CurrentWaypoint);
    v("HasTarget", agent.HasTarget);
    v("HasPath", agent.HasPath);
    v("RepathRequested", agent.RepathRequested);
    v("PathTruncated", agent.PathTruncated);
    v("Waypoints", agent.Waypoints);
}

template <class V>
void VisitRecord(V& v, HFSMData& data) {
    v("_Root", data._Root);
    v("_CurrentState", data._CurrentState);
    v("Time", data.Time);
    v("Times", data.Times);
}

template <class V>
void VisitRecord(V& v, HFSMAgent& agent) {
    v("Data", agent.Data);
    v("Config", agent.Config);
}

template <class V>
void VisitRecord(V& v, AIBlackboardComponent& board) {
    v("BytesSize", board.BytesSize);
    v("GenericDataSize", board.GenericDataSize);
    v("_Board", board._Board);
}

template <class V>
void VisitRecord(V& v, PhysicsSettings& settings) {
    v("Gravity", settings.Gravity);
    v("PenetrationAllowance", settings.PenetrationAllowance);
    v("PenetrationCorrection", settings.PenetrationCorrection);
    v("MinLinearIntegration", settings.MinLinearIntegration);
    v("SleepTime", settings.SleepTime);
    v("LinearSleepTolerance", settings.LinearSleepTolerance);
    v("AngularSleepTolerance", settings.AngularSleepTolerance);
    v("SolverIterations", settings.SolverIterations);
    v("SubSteps", settings.SubSteps);
    v("UseAngularVelocity", settings.UseAngularVelocity);
    v("RaiseCollisionEventsForStatics", settings.RaiseCollisionEventsForStatics);
    v("UseMultithreading", settings.UseMultithreading);
    v("AllowSleeping", settings.AllowSleeping);
    v("UseIslandSleepDetection", settings.UseIslandSleepDetection);
    v("UseVerticalTransform", settings.UseVerticalTransform);
}

template <class V>
void VisitRecord(V& v, RNGSession& rng) {
    v("_state", rng._state);
}

template <class V>
void VisitRecord(V& v, BitSet256& bits) {
    v("Bits", bits.Bits);
}

template <class V>
void VisitRecord(V& v, Button& button) {
    v("_frameUp", button._frameUp);
    v("_frameDown", button._frameDown);
    v("_frameCurrent", button._frameCurrent);
}

}  // namespace Lockstep
