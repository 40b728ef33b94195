#pragma once
// Init: a point cloud drawn from a seed text and its outline, for trying the outline's
// settings on a level. setDots appends number_of_dots points with whole coordinates in
// [0, 100), ids from 0, drawn from a generator seeded with the seed text's stable hash (one
// seed text always gives the same points), then removes every point standing where an
// earlier one stands (the ids keep their gaps). generateHull outlines dot_list into the
// component's Hull, which leaves the points that stayed free in dot_list.

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "tools/level/Hull.h"
#include "tools/level/Node.h"

namespace Framework {
template <class T>
class TypeBuilder;
}  // namespace Framework

namespace ConcaveHull {

class Init final : public Engine::Component {
public:
    std::vector<Node> dot_list;
    std::string seed;
    int scaleFactor = 0;
    int number_of_dots = 0;
    float concavity = 0;
    bool generate = false;
    Hull hull;

    void Generate();
    void setDots(int count);
    void generateHull();

    // The editor's view: generate as the button of Generate.
    static void Reflect(Framework::TypeBuilder<Init>& t);
};

}  // namespace ConcaveHull
