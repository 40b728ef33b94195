#include "framework/data/game/Color4BData.h"

namespace Game {

void Color4BData::Reflect(Framework::TypeBuilder<Color4BData>& t) {
    t.Name("Game", "Color4BData")
        .ValueType()
        .Field("r", &Color4BData::r)
        .Field("g", &Color4BData::g)
        .Field("b", &Color4BData::b)
        .Field("a", &Color4BData::a);
}

}  // namespace Game

CELLBLOCK_INSTANTIATE_TYPE(::Game::Color4BData)
