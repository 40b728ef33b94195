#pragma once
// PersistentMap: an ordered map from int32 keys to values whose copies share structure.
//
// The map is a balanced (AVL) tree of immutable nodes held by shared pointers. Copying a
// map copies one pointer, so frames can share it; Set builds a new path from the root to
// the changed node and leaves every other copy as it was (copy on write). Entries are
// visited in ascending key order, the same on every peer.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>

namespace Lockstep {

template <class V>
class PersistentMap {
public:
    size_t Count() const { return _count; }
    bool Empty() const { return _count == 0; }

    // The value stored under the key, or null. The pointer stays valid as long as any
    // map holding that entry lives.
    const V* Find(int32_t key) const {
        const Node* node = _root.get();
        while (node != nullptr) {
            if (key < node->Key) {
                node = node->Left.get();
            } else if (node->Key < key) {
                node = node->Right.get();
            } else {
                return &node->Value;
            }
        }
        return nullptr;
    }
    bool Contains(int32_t key) const { return Find(key) != nullptr; }

    // Adds the entry or replaces the value under the key, in this map only.
    void Set(int32_t key, V value) {
        bool added = false;
        _root = Insert(_root, key, std::move(value), added);
        if (added) {
            ++_count;
        }
    }

    // Calls fn(key, value) for every entry in ascending key order. An exception from fn
    // ends the walk and propagates.
    template <class F>
    void ForEach(F&& fn) const {
        Visit(_root.get(), fn);
    }

    // True when both maps hold the very same tree (one is an unchanged copy of the other).
    bool SharesStateWith(const PersistentMap& other) const { return _root == other._root; }

private:
    struct Node;
    using NodePtr = std::shared_ptr<const Node>;

    struct Node {
        int32_t Key;
        V Value;
        NodePtr Left;
        NodePtr Right;
        int Height;
    };

    static int HeightOf(const NodePtr& node) { return node ? node->Height : 0; }

    static NodePtr Make(int32_t key, V value, NodePtr left, NodePtr right) {
        const int height = 1 + std::max(HeightOf(left), HeightOf(right));
        return std::make_shared<const Node>(Node{key, std::move(value), std::move(left), std::move(right), height});
    }

    // A node with the given parts, rotated so that the subtree stays balanced.
    static NodePtr Balance(int32_t key, V value, NodePtr left, NodePtr right) {
        const int difference = HeightOf(left) - HeightOf(right);
        if (difference > 1) {
            if (HeightOf(left->Left) >= HeightOf(left->Right)) {
                return Make(left->Key, left->Value, left->Left, Make(key, std::move(value), left->Right, std::move(right)));
            }
            const Node& pivot = *left->Right;
            return Make(pivot.Key, pivot.Value, Make(left->Key, left->Value, left->Left, pivot.Left),
                        Make(key, std::move(value), pivot.Right, std::move(right)));
        }
        if (difference < -1) {
            if (HeightOf(right->Right) >= HeightOf(right->Left)) {
                return Make(right->Key, right->Value, Make(key, std::move(value), std::move(left), right->Left), right->Right);
            }
            const Node& pivot = *right->Left;
            return Make(pivot.Key, pivot.Value, Make(key, std::move(value), std::move(left), pivot.Left),
                        Make(right->Key, right->Value, pivot.Right, right->Right));
        }
        return Make(key, std::move(value), std::move(left), std::move(right));
    }

    static NodePtr Insert(const NodePtr& node, int32_t key, V value, bool& added) {
        if (!node) {
            added = true;
            return Make(key, std::move(value), nullptr, nullptr);
        }
        if (key < node->Key) {
            return Balance(node->Key, node->Value, Insert(node->Left, key, std::move(value), added), node->Right);
        }
        if (node->Key < key) {
            return Balance(node->Key, node->Value, node->Left, Insert(node->Right, key, std::move(value), added));
        }
        return Make(key, std::move(value), node->Left, node->Right);
    }

    template <class F>
    static void Visit(const Node* node, F& fn) {
        if (node == nullptr) {
            return;
        }
        Visit(node->Left.get(), fn);
        fn(node->Key, node->Value);
        Visit(node->Right.get(), fn);
    }

    NodePtr _root;
    size_t _count = 0;
};

}  // namespace Lockstep
