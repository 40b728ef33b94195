#include "framework/data/ProtoResolver.h"

#include <mutex>
#include <vector>

namespace Framework::Online {

const ProtoResolver ProtoResolver::Instance;

void ProtoResolver::Keep(std::shared_ptr<const IMessagePackFormatterBase> formatter) {
    static std::mutex lock;
    static auto* kept = new std::vector<std::shared_ptr<const IMessagePackFormatterBase>>();  // never destroyed
    const std::lock_guard<std::mutex> guard(lock);
    kept->push_back(std::move(formatter));
}

}  // namespace Framework::Online
