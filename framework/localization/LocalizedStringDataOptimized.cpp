#include "framework/localization/LocalizedStringDataOptimized.h"

namespace Framework::Localization {

void LocalizedStringDataOptimized::Reflect(TypeBuilder<LocalizedStringDataOptimized>& t) {
    t.Name("Framework.Localization", "LocalizedStringDataOptimized")
        .Base<Data::GameData>()
        .Constructor<>()
        .Field("Values", &LocalizedStringDataOptimized::Values);
}

}  // namespace Framework::Localization

CELLBLOCK_INSTANTIATE_TYPE(::Framework::Localization::LocalizedStringDataOptimized)
