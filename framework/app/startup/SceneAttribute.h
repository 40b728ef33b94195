#pragma once
// Attributes that name scene classes (on a class) and mark a level scene's asset callbacks
// (on a method):
//
//   t.Name("Game", "PrisonScene").Base<LevelScene>()
//       .TypeAttribute(SceneAttribute::Make("Prison"))
//       .Method("OnGuardsLoaded", &PrisonScene::OnGuardsLoaded)
//       .Attribute(AssetLoadCallbackAttribute::Make(LoadPriority::High));

#include <memory>
#include <string>

#include "core/util/Any.h"
#include "core/util/Attribute.h"
#include "core/util/Registration.h"

namespace Framework::SceneManagement {

class SceneAttribute : public Attribute {
public:
    explicit SceneAttribute(std::string name) : Name(std::move(name)) {}
    std::string Name;

    static Any Make(std::string name) { return Any(std::make_shared<SceneAttribute>(std::move(name))); }
    static void Reflect(TypeBuilder<SceneAttribute>& t);
};

}  // namespace Framework::SceneManagement
