/*
 * Draws a random point cloud from a seed and outlines it, with dot_list passing the points from
 * setDots to generateHull. Generate runs the two in that order, and Reflect exposes the settings
 * and the button.
 */
#include "tools/level/Init.h"

#include <cstddef>

#include "core/util/Registration.h"
#include "framework/diagnostics/debug/attributes/ButtonAttribute.h"
#include "platform/base/Utf16.h"
#include "platform/sim/RNGSession.h"

namespace ConcaveHull {

void Init::Generate() {
    setDots(number_of_dots);
    generateHull();
}

void Init::setDots(int count) {
    Lockstep::RNGSession random(Base::Utf16::StableHash(seed));
    for (int i = 0; i < count; ++i) {
        // x is drawn before y; swapping the draws would change the cloud a seed gives.
        const float x = static_cast<float>(random.Next(0, 100));
        const float y = static_cast<float>(random.Next(0, 100));
        dot_list.push_back({i, x, y, 0});
    }
    std::vector<Node> kept;
    kept.reserve(dot_list.size());
    for (const Node& node : dot_list) {
        bool seen = false;
        // Compares places, not ids, and keeps the first node at each place in its original order.
        for (const Node& earlier : kept) seen = seen || (earlier.x == node.x && earlier.y == node.y);
        if (!seen) kept.push_back(node);
    }
    dot_list = std::move(kept);
}

void Init::generateHull() {
    hull.SetConvexHull(dot_list);
    hull.SetConcaveHull(concavity, scaleFactor);
}

void Init::Reflect(Framework::TypeBuilder<Init>& t) {
    using Framework::Diagnostics::Annotation;
    using Framework::Diagnostics::ButtonAttribute;
    // The button attribute belongs to the field registered just before it, so it must stay
    // directly after generate.
    t.Name("ConcaveHull", "Init")
        .Field("seed", &Init::seed)
        .Field("scaleFactor", &Init::scaleFactor)
        .Field("number_of_dots", &Init::number_of_dots)
        .Field("concavity", &Init::concavity)
        .Field("generate", &Init::generate)
        .Attribute(Annotation<ButtonAttribute>("Generate", false));
}

}  // namespace ConcaveHull
