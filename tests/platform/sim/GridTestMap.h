#pragma once
// Hand-made test maps for the navigation and physics tests and benchmarks: square rooms in
// a grid, separated by wall gaps, joined by doorways.
//
// Room (c, r) spans [c * 12, c * 12 + 10] x [r * 12, r * 12 + 10]; its walkable area keeps
// 0.5 from its walls. A doorway is a walkable rectangle 2 wide across the 2-wide gap
// between two rooms, in its own region: the doorways to the right of room (c, r) are
// numbered first (row by row), then those above; region k is named "k".

#include <memory>
#include <string>
#include <vector>

#include "platform/sim/NavMesh.h"
#include "platform/sim/StaticCollider2D.h"

namespace Lockstep::Testing {

inline constexpr int32_t GridRoomSize = 10;
inline constexpr int32_t GridRoomPitch = 12;

inline FPVector2 GridRoomCenter(int32_t column, int32_t row) {
    return {FP::FromInt(column * GridRoomPitch + GridRoomSize / 2), FP::FromInt(row * GridRoomPitch + GridRoomSize / 2)};
}

inline NavMeshArea GridRect(FP x0, FP y0, FP x1, FP y1, std::string region = {}) {
    return NavMeshArea{{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, std::move(region)};
}

// The doorway to the right of room (c, r): region c + r * (columns - 1).
inline int32_t GridRightDoor(int32_t columns, int32_t column, int32_t row) { return column + row * (columns - 1); }
// The doorway above room (c, r).
inline int32_t GridUpDoor(int32_t columns, int32_t rows, int32_t column, int32_t row) {
    return (columns - 1) * rows + column + row * columns;
}

inline void BuildGridNavMesh(NavMesh& mesh, int32_t columns, int32_t rows) {
    const FP margin = FP::Half;
    for (int32_t r = 0; r < rows; ++r) {
        for (int32_t c = 0; c < columns; ++c) {
            const FP x0 = FP::FromInt(c * GridRoomPitch), y0 = FP::FromInt(r * GridRoomPitch);
            const FP size = FP::FromInt(GridRoomSize);
            mesh.Areas.push_back(GridRect(x0 + margin, y0 + margin, x0 + size - margin, y0 + size - margin));
        }
    }
    const int32_t doors = (columns - 1) * rows + columns * (rows - 1);
    for (int32_t k = 0; k < doors; ++k) {
        mesh.Regions.push_back(std::to_string(k));
    }
    for (int32_t r = 0; r < rows; ++r) {
        for (int32_t c = 0; c + 1 < columns; ++c) {
            const FP x = FP::FromInt(c * GridRoomPitch + GridRoomSize);
            const FP y = FP::FromInt(r * GridRoomPitch + GridRoomSize / 2);
            mesh.Areas.push_back(GridRect(x - margin, y - FP::One, x + FP::Two + margin, y + FP::One,
                                          std::to_string(GridRightDoor(columns, c, r))));
        }
    }
    for (int32_t r = 0; r + 1 < rows; ++r) {
        for (int32_t c = 0; c < columns; ++c) {
            const FP x = FP::FromInt(c * GridRoomPitch + GridRoomSize / 2);
            const FP y = FP::FromInt(r * GridRoomPitch + GridRoomSize);
            mesh.Areas.push_back(GridRect(x - FP::One, y - margin, x + FP::One, y + FP::Two + margin,
                                          std::to_string(GridUpDoor(columns, rows, c, r))));
        }
    }
    mesh.Build();
}

// A row of rooms whose doorways sit alternately near the top and the bottom of each wall, so
// that the path from the first room to the last zigzags around some 2 corners per doorway.
inline void BuildZigzagNavMesh(NavMesh& mesh, int32_t rooms) {
    const FP margin = FP::Half;
    for (int32_t c = 0; c < rooms; ++c) {
        const FP x0 = FP::FromInt(c * GridRoomPitch);
        mesh.Areas.push_back(GridRect(x0 + margin, margin, x0 + FP::FromInt(GridRoomSize) - margin, FP::FromInt(GridRoomSize) - margin));
    }
    for (int32_t c = 0; c + 1 < rooms; ++c) {
        const FP x = FP::FromInt(c * GridRoomPitch + GridRoomSize);
        const FP y0 = c % 2 == 0 ? FP::FromInt(8) : FP::One;
        mesh.Areas.push_back(GridRect(x - margin, y0, x + FP::Two + margin, y0 + FP::One));
    }
    mesh.Build();
}

// The walls of the grid map as static colliders (ids from 1000 on): the gaps between rooms
// with the doorways left open, and the outer walls.
inline std::vector<StaticCollider2D> GridWalls(int32_t columns, int32_t rows) {
    std::vector<StaticCollider2D> walls;
    int32_t id = 1000;
    auto add = [&](FP x0, FP y0, FP x1, FP y1) {
        StaticCollider2D wall;
        wall.Shape = Shape2DConfig::Box({(x1 - x0) / 2, (y1 - y0) / 2});
        wall.Transform = {{(x0 + x1) / 2, (y0 + y1) / 2}, FP::Zero};
        wall.Layer = "Walls";
        wall.Id = id++;
        walls.push_back(wall);
    };
    const FP width = FP::FromInt(columns * GridRoomPitch - 2);
    const FP height = FP::FromInt(rows * GridRoomPitch - 2);
    add(-FP::Two, -FP::Two, width + FP::Two, FP::Zero);
    add(-FP::Two, height, width + FP::Two, height + FP::Two);
    add(-FP::Two, FP::Zero, FP::Zero, height);
    add(width, FP::Zero, width + FP::Two, height);
    for (int32_t r = 0; r < rows; ++r) {
        for (int32_t c = 0; c + 1 < columns; ++c) {
            const FP x = FP::FromInt(c * GridRoomPitch + GridRoomSize);
            const FP y0 = FP::FromInt(r * GridRoomPitch);
            add(x, y0, x + FP::Two, y0 + FP::FromInt(4));
            add(x, y0 + FP::FromInt(6), x + FP::Two, y0 + FP::FromInt(GridRoomSize));
        }
    }
    for (int32_t r = 0; r + 1 < rows; ++r) {
        for (int32_t c = 0; c < columns; ++c) {
            const FP y = FP::FromInt(r * GridRoomPitch + GridRoomSize);
            const FP x0 = FP::FromInt(c * GridRoomPitch);
            add(x0, y, x0 + FP::FromInt(4), y + FP::Two);
            add(x0 + FP::FromInt(6), y, x0 + FP::FromInt(GridRoomSize + 2), y + FP::Two);
        }
    }
    return walls;
}

}  // namespace Lockstep::Testing
