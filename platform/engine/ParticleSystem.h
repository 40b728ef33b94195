#pragma once
// A particle effect. Nothing is simulated: the effect records what it is told and answers
// from that. It knows whether it plays (Play starts it, and a playing effect keeps playing
// until Stop; copies start stopped), how often it was played, the particles it was asked to
// emit, its main module (looping, start sizes) and its emission shape (kind, position,
// scale, the skinned mesh it emits from). Play and Stop with children also reach the
// effects of the objects below this one that are active in the hierarchy.

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/MinMaxCurve.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Vector3.h"

namespace Engine {

enum class ParticleSystemShapeType {
    Sphere = 0,
    Hemisphere = 1,
    Cone = 2,
    Box = 3,
    Circle = 4,
    Edge = 5,
    Rectangle = 6,
    Mesh = 7,
    MeshRenderer = 8,
    SkinnedMeshRenderer = 9,
};

class ParticleSystem final : public Component {
public:
    // The settings of the whole effect.
    struct MainModule {
        bool loop = true;
        // Whether each axis has its own start size (startSizeX, Y, Z) instead of startSize.
        bool startSize3D = false;
        MinMaxCurve startSize{1.0f};
        MinMaxCurve startSizeX{1.0f};
        MinMaxCurve startSizeY{1.0f};
        MinMaxCurve startSizeZ{1.0f};
    };
    // Where particles are born.
    struct ShapeModule {
        ParticleSystemShapeType shapeType = ParticleSystemShapeType::Cone;
        Vector3 position;
        Vector3 scale = Vector3::one();
        // The renderer a SkinnedMeshRenderer shape emits from; nullptr once it is gone.
        Engine::SkinnedMeshRenderer* skinnedMeshRenderer() const { return _skinnedMesh.Get(); }
        void SetSkinnedMeshRenderer(const Engine::SkinnedMeshRenderer* value) {
            _skinnedMesh = Handle<Engine::SkinnedMeshRenderer>(value);
        }

    private:
        Handle<Engine::SkinnedMeshRenderer> _skinnedMesh;
    };

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true);
    bool isPlaying() const { return _playing; }
    // How many times Play reached this effect.
    int playCount() const { return _plays; }

    // Emits count particles at once (a count of 0 or less emits nothing).
    void Emit(int count);
    // The particles emitted so far, and how many calls of Emit emitted some.
    long long emittedCount() const { return _emitted; }
    int emitCalls() const { return _emitCalls; }
    // The count of the last Emit that emitted; 0 before any.
    int lastEmitCount() const { return _lastEmit; }

    MainModule& main() { return _main; }
    const MainModule& main() const { return _main; }
    ShapeModule& shape() { return _shape; }
    const ShapeModule& shape() const { return _shape; }

    // The emission shape's scale (shape().scale).
    const Vector3& shapeScale() const { return _shape.scale; }
    void SetShapeScale(const Vector3& value) { _shape.scale = value; }

    std::unique_ptr<Component> Clone() const override {
        auto copy = std::make_unique<ParticleSystem>();
        copy->_main = _main;
        copy->_shape = _shape;
        return copy;
    }

private:
    // Applies `act` to this effect and, with children, to the effects below it.
    template <class Act>
    void ForEach(bool withChildren, Act act);

    bool _playing = false;
    int _plays = 0;
    long long _emitted = 0;
    int _emitCalls = 0;
    int _lastEmit = 0;
    MainModule _main;
    ShapeModule _shape;
};

}  // namespace Engine
