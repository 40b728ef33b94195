#pragma once
// The command line of cellblock-level: one command and its operands, or help.
//   bake-walls IN OUT
//   hull FILE [--concavity C] [--scale S]

#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace LevelApp {

enum class LevelCommand { None, BakeWalls, Hull };

struct LevelOptions {
    LevelCommand Command = LevelCommand::None;
    std::string In;
    std::string Out;
    // The outline's settings: a split needs a cosine below the concavity (-1 to 1); free
    // points are searched in cells of `Scale` units around an edge.
    float Concavity = 0;
    int Scale = 1;
    bool Help = false;
};

struct OptionsError {
    std::string Message;
};

std::variant<LevelOptions, OptionsError> ReadOptions(std::span<const std::string_view> arguments);

}  // namespace LevelApp
