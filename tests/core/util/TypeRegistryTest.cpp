#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/util/Any.h"
#include "core/util/TypeRegistry.h"

namespace RegistryTest {

using Framework::Any;
using Framework::BindingFlags;
using Framework::MemberTypes;
using Framework::TypeInfo;
using Framework::TypeOf;

class Marker : public Framework::Attribute {
public:
    explicit Marker(int v = 0) : value(v) {}
    int value;
    static void Reflect(Framework::TypeBuilder<Marker>& type) {
        type.Name("RegistryTest", "Marker").Base<Framework::Attribute>();
    }
};

class Sealing : public Framework::Attribute {
public:
    static void Reflect(Framework::TypeBuilder<Sealing>& type) {
        type.Name("RegistryTest", "Sealing").Base<Framework::Attribute>().NotInherited();
    }
};

class IShape {
public:
    virtual ~IShape() = default;
    virtual double Area() const = 0;
    static void Reflect(Framework::TypeBuilder<IShape>& type) {
        type.Name("RegistryTest", "IShape").Interface().Method("Area", &IShape::Area);
    }
};

class Base : public IShape {
public:
    int id = 1;
    double Area() const override { return 0; }
    static inline int created = 0;

    static void Reflect(Framework::TypeBuilder<Base>& type) {
        type.Name("RegistryTest", "Base")
            .Implements<IShape>()
            .TypeAttribute(Any(std::make_shared<Marker>(7)))
            .TypeAttribute(Any(std::make_shared<Sealing>()))
            .Field("id", &Base::id)
            .StaticField("created", &Base::created)
            .Protected()
            .Field("_guarded", &Base::_guarded)
            .Private()
            .Field("_secret", &Base::_secret);
    }

protected:
    int _guarded = 2;

private:
    int _secret = 3;
};

class Square final : public Base {
public:
    Square() = default;
    explicit Square(double s) : side(s) {}
    double side = 2;
    double Area() const override { return side * side; }
    double Scaled(double k, double offset) const { return side * k + offset; }
    std::string Label() const { return _label; }
    void SetLabel(const std::string& l) { _label = l; }

    static void Reflect(Framework::TypeBuilder<Square>& type) {
        type.Name("RegistryTest", "Square")
            .Base<Base>()
            .Constructor<>()
            .Constructor<double>({"side"})
            .Field("side", &Square::side)
            .Method("Scaled", &Square::Scaled, {"k", "offset"}, {Any(0.5)})
            .Attribute(Any(std::make_shared<Marker>(1)))
            .Property("Label", &Square::Label, &Square::SetLabel)
            .Method("Double", [](Square& s) { s.side *= 2; });
    }

private:
    std::string _label = "sq";
};

enum class Mode : int { Slow = 0, Fast = 2 };

}  // namespace RegistryTest

template <>
struct Framework::TypeDescription<RegistryTest::Mode> {
    static void Describe(TypeBuilder<RegistryTest::Mode>& type) {
        type.Name("RegistryTest", "Mode").Value("Slow", RegistryTest::Mode::Slow).Value("Fast", RegistryTest::Mode::Fast);
    }
};

namespace RegistryTest {

TEST(TypeRegistry, BuiltInNames) {
    EXPECT_EQ(TypeOf<int>()->FullName(), "System.Int32");
    EXPECT_EQ(TypeOf<std::string>()->FullName(), "System.String");
    EXPECT_EQ(TypeOf<Any>()->FullName(), "System.Object");
    EXPECT_EQ(TypeOf<void>()->FullName(), "System.Void");
    EXPECT_EQ(TypeOf<std::vector<std::string>>()->FullName(),
              "System.Collections.Generic.List`1[[System.String, mscorlib, Version=4.0.0.0, Culture=neutral, "
              "PublicKeyToken=null]]");
    EXPECT_EQ(TypeOf<std::vector<std::string>>()->ToString(), "System.Collections.Generic.List`1[System.String]");
    EXPECT_EQ(TypeOf<Framework::Array<Framework::Array<float>>>()->FullName(), "System.Single[][]");
    EXPECT_EQ(TypeOf<int>()->GetModule()->Name(), "mscorlib");
}

TEST(TypeRegistry, MembersAndInvoke) {
    const TypeInfo* sq = TypeOf<Square>();
    Any obj = sq->CreateInstance();
    ASSERT_TRUE(obj.Is<Square>());
    EXPECT_TRUE(obj.Is<Base>());
    EXPECT_TRUE(obj.Is<IShape>());
    EXPECT_EQ(sq->GetField("side")->GetValue(obj).As<double>(), 2.0);
    EXPECT_EQ(sq->GetField("id")->GetValue(obj).As<int>(), 1);
    EXPECT_EQ(sq->GetMethod("Scaled")->Invoke(obj, {Any(3.0)}).As<double>(), 6.5);
    EXPECT_EQ(sq->GetMethod("Area"), nullptr);
    EXPECT_EQ(TypeOf<IShape>()->GetMethod("Area")->Invoke(obj, {}).As<double>(), 4.0);
    sq->GetProperty("Label")->SetValue(obj, Any("x"));
    EXPECT_EQ(sq->GetProperty("Label")->GetValue(obj).As<std::string>(), "x");
    EXPECT_EQ(sq->GetField("_guarded"), nullptr);
    EXPECT_NE(sq->GetField("_guarded", BindingFlags::Instance | BindingFlags::NonPublic), nullptr);
    EXPECT_EQ(sq->GetField("_secret", BindingFlags::Instance | BindingFlags::NonPublic), nullptr);
    EXPECT_NE(TypeOf<Base>()->GetField("_secret", BindingFlags::Instance | BindingFlags::NonPublic), nullptr);
    EXPECT_EQ(sq->GetCustomAttributes(TypeOf<Marker>(), true).size(), 1u);
    EXPECT_EQ(sq->GetCustomAttributes(TypeOf<Sealing>(), true).size(), 0u);
    Any made = sq->GetConstructors()[1]->Invoke({Any(5.0)});
    EXPECT_EQ(made.As<Square&>().side, 5.0);
    Any e = Any::EnumValue(TypeOf<Mode>(), 2);
    EXPECT_EQ(e.ToString(), "Fast");
    EXPECT_EQ(e.As<int>(), 2);
}

}  // namespace RegistryTest
