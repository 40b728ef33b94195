#include "core/util/EngineTypes.h"

#include <initializer_list>
#include <string>
#include <utility>

#include "platform/base/Format.h"

namespace Framework {

namespace {

// "(a, b, c)" with each component in its shortest invariant form.
std::string Components(std::initializer_list<float> values) {
    std::string text = "(";
    bool first = true;
    for (float v : values) {
        if (!first) text += ", ";
        first = false;
        text += Base::FormatArg(v).ToString();
    }
    return text + ")";
}

template <class T, class F>
void ShowAs(TypeBuilder<T>& b, F components) {
    Internal::BuilderAccess::Ops(b.Info()).toText = [components](const Any& value) {
        return components(*static_cast<const T*>(value.Data()));
    };
}

template <std::size_t... I>
void MatrixElements(TypeBuilder<Engine::Matrix4x4>& b, std::index_sequence<I...>) {
    (b.Property(
         "m" + std::to_string(I / 4) + std::to_string(I % 4),
         [](const Engine::Matrix4x4& m) { return m.m[I / 4][I % 4]; },
         [](Engine::Matrix4x4& m, float v) { m.m[I / 4][I % 4] = v; }),
     ...);
}

}  // namespace

void TypeDescription<Engine::GameObject>::Describe(TypeBuilder<Engine::GameObject>& b) {
    using Engine::GameObject;
    b.Name("Engine", "GameObject").Sealed();
    b.Property("name", [](const GameObject& o) -> const std::string& { return o.name(); },
               [](GameObject& o, const std::string& v) { o.SetName(v); });
    b.Property("activeSelf", &GameObject::activeSelf);
    b.Property("activeInHierarchy", &GameObject::activeInHierarchy);
    b.Property("tag", [](const GameObject& o) -> const std::string& { return o.tag(); },
               [](GameObject& o, const std::string& v) { o.SetTag(v); });
    b.Property("layer", [](const GameObject& o) { return static_cast<std::int32_t>(o.layer()); },
               [](GameObject& o, std::int32_t v) { o.SetLayer(v); });
    b.Property("transform", [](GameObject& o) { return o.transform(); });
    b.Method("SetActive", &GameObject::SetActive, {"value"});
}

void TypeDescription<Engine::Transform>::Describe(TypeBuilder<Engine::Transform>& b) {
    using Engine::Transform;
    b.Name("Engine", "Transform");
    b.Property("name", [](const Transform& t) -> const std::string& { return t.name(); });
    b.Property("gameObject", &Transform::gameObject);
    b.Property("parent", &Transform::parent);
    b.Property("childCount", [](const Transform& t) { return static_cast<std::int32_t>(t.childCount()); });
    b.Property("localPosition", &Transform::localPosition, &Transform::SetLocalPosition);
    b.Property("localRotation", &Transform::localRotation, &Transform::SetLocalRotation);
    b.Property("localScale", &Transform::localScale, &Transform::SetLocalScale);
    b.Property("position", &Transform::position, &Transform::SetPosition);
    b.Method("GetChild", [](const Transform& t, std::int32_t index) { return t.GetChild(index); }, {"index"});
}

void TypeDescription<Engine::Vector2>::Describe(TypeBuilder<Engine::Vector2>& b) {
    using Engine::Vector2;
    b.Name("Engine", "Vector2").ValueType();
    b.Field("x", &Vector2::x).Field("y", &Vector2::y);
    ShowAs(b, [](const Vector2& v) { return Components({v.x, v.y}); });
}

void TypeDescription<Engine::Vector3>::Describe(TypeBuilder<Engine::Vector3>& b) {
    using Engine::Vector3;
    b.Name("Engine", "Vector3").ValueType();
    b.Field("x", &Vector3::x).Field("y", &Vector3::y).Field("z", &Vector3::z);
    ShowAs(b, [](const Vector3& v) { return Components({v.x, v.y, v.z}); });
}

void TypeDescription<Engine::Vector4>::Describe(TypeBuilder<Engine::Vector4>& b) {
    using Engine::Vector4;
    b.Name("Engine", "Vector4").ValueType();
    b.Field("x", &Vector4::x).Field("y", &Vector4::y).Field("z", &Vector4::z).Field("w", &Vector4::w);
    ShowAs(b, [](const Vector4& v) { return Components({v.x, v.y, v.z, v.w}); });
}

void TypeDescription<Engine::Quaternion>::Describe(TypeBuilder<Engine::Quaternion>& b) {
    using Engine::Quaternion;
    b.Name("Engine", "Quaternion").ValueType();
    b.Field("x", &Quaternion::x).Field("y", &Quaternion::y).Field("z", &Quaternion::z).Field("w", &Quaternion::w);
    ShowAs(b, [](const Quaternion& q) { return Components({q.x, q.y, q.z, q.w}); });
}

void TypeDescription<Engine::Color>::Describe(TypeBuilder<Engine::Color>& b) {
    using Engine::Color;
    b.Name("Engine", "Color").ValueType();
    b.Field("r", &Color::r).Field("g", &Color::g).Field("b", &Color::b).Field("a", &Color::a);
    ShowAs(b, [](const Color& c) { return Components({c.r, c.g, c.b, c.a}); });
}

void TypeDescription<Engine::Matrix4x4>::Describe(TypeBuilder<Engine::Matrix4x4>& b) {
    b.Name("Engine", "Matrix4x4").ValueType();
    MatrixElements(b, std::make_index_sequence<16>{});
    ShowAs(b, [](const Engine::Matrix4x4& m) {
        std::string text;
        for (int row = 0; row < 4; ++row) {
            if (row) text += " ";
            text += Components({m.m[row][0], m.m[row][1], m.m[row][2], m.m[row][3]});
        }
        return text;
    });
}

void TypeDescription<Engine::AI::NavMeshSourceTag>::Describe(TypeBuilder<Engine::AI::NavMeshSourceTag>& b) {
    using Engine::AI::NavMeshSourceTag;
    b.Name("Engine.AI", "NavMeshSourceTag").Sealed();
    b.Field("area", &NavMeshSourceTag::area).Field("sourcesToFlag", &NavMeshSourceTag::sourcesToFlag);
}

void TypeDescription<Engine::AI::NavMeshSourceTag::SourceKinds>::Describe(TypeBuilder<Engine::AI::NavMeshSourceTag::SourceKinds>& b) {
    using Kinds = Engine::AI::NavMeshSourceTag::SourceKinds;
    b.Name("Engine.AI", "SourceKinds")
        .NestedIn<Engine::AI::NavMeshSourceTag>()
        .Value("None", Kinds::None)
        .Value("BoxCollider", Kinds::BoxCollider)
        .Value("Mesh", Kinds::Mesh)
        .Value("Terrain", Kinds::Terrain)
        .Value("All", Kinds::All);
}

void RegisterEngineTypes(TypeRegistry& registry) {
    Module& m = registry.AddModule("Engine");
    AddType<Engine::GameObject>(m);
    AddType<Engine::Transform>(m);
    AddType<Engine::Vector2>(m);
    AddType<Engine::Vector3>(m);
    AddType<Engine::Vector4>(m);
    AddType<Engine::Quaternion>(m);
    AddType<Engine::Color>(m);
    AddType<Engine::Matrix4x4>(m);
    AddType<Engine::AI::NavMeshSourceTag>(m);
}

}  // namespace Framework
