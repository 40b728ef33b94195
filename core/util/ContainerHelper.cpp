#include "core/util/ContainerHelper.h"

namespace Framework {

const std::vector<char>& ContainerHelper::separators() {
    static const std::vector<char> list{'/'};
    return list;
}

std::vector<std::string_view> ContainerHelper::SplitPath(std::string_view path) {
    std::vector<std::string_view> segments;
    const auto& seps = separators();
    std::size_t start = 0;
    for (std::size_t i = 0; i < path.size(); ++i) {
        if (std::find(seps.begin(), seps.end(), path[i]) != seps.end()) {
            segments.push_back(path.substr(start, i - start));
            start = i + 1;
        }
    }
    segments.push_back(path.substr(start));
    return segments;
}

const Any* ContainerHelper::Resolve(const ConfigTree& tree, std::string_view path) {
    const std::vector<std::string_view> segments = SplitPath(path);
    const ConfigTree* level = &tree;
    for (std::size_t i = 0; i + 1 < segments.size(); ++i) {
        const Any* value = level->Find(segments[i]);
        if (!value || !value->HasValue()) return nullptr;
        level = value->TryGet<ConfigTree>();
        if (!level) return nullptr;
    }
    const Any* found = level->Find(segments.back());
    return found && found->HasValue() ? found : nullptr;
}

std::vector<Any> ContainerHelper::Merge(const std::vector<Any>& list, const std::vector<Any>& list2) {
    std::vector<Any> out;
    out.reserve(list.size() + list2.size());
    out.insert(out.end(), list.begin(), list.end());
    out.insert(out.end(), list2.begin(), list2.end());
    return out;
}

std::vector<Any> ContainerHelper::Merge(const std::vector<Any>& list, const Any& obj) {
    std::vector<Any> out;
    out.reserve(list.size() + 1);
    out.insert(out.end(), list.begin(), list.end());
    out.push_back(obj);
    return out;
}

}  // namespace Framework
