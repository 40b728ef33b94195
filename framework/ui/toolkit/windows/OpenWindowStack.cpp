/*
 * Two events drive a node: its record's Initialized and the Finished of each sub-window. Both lead
 * to IsFinished, which shows the window once and then raises the node's own Finished, so
 * completion climbs from the innermost window outwards. _subWindows is the queue still to be
 * processed, and _pendingSubWindows marks those in it that finished early. A node must be owned by
 * a shared_ptr before it can finish, since the finishing steps call shared_from_this.
 */
#include "framework/ui/toolkit/windows/OpenWindowStack.h"

#include <algorithm>

namespace Framework::QuorWin {

OpenWindowStack::OpenWindowStack(std::shared_ptr<OpenWindowInfo> window, const Node& parentStack)
    : _window(std::move(window)), _parent(parentStack) {
    _pendingSubWindows.reserve(4);
    _processedSubWindow.reserve(4);
    _onInitialized = [this] { OnWindowInitialized(); };
    _onSubWindowFinished = [this](OpenWindowStack* node) { OnSubWindowFinished(node); };
    RegisterWindowInitialized();
}

OpenWindowStack::~OpenWindowStack() {
    UnregisterWindowInitialized();
    // Sub-windows can outlive this node through other owners, and the handler holds a bare this.
    for (const Node& node : _subWindows) node->Finished.Remove(_onSubWindowFinished);
}

void OpenWindowStack::RegisterWindowInitialized() { _window->Initialized.Add(_onInitialized); }

void OpenWindowStack::UnregisterWindowInitialized() { _window->Initialized.Remove(_onInitialized); }

void OpenWindowStack::PushSubWindow(const Node& node) {
    _subWindows.push_back(node);
    node->Finished.Add(_onSubWindowFinished);
}

void OpenWindowStack::DropSubWindow(const Node& node) {
    auto queued = std::find(_subWindows.begin(), _subWindows.end(), node);
    if (queued == _subWindows.end()) return;
    // Taken before the erase, which invalidates the iterator.
    const bool wasHead = queued == _subWindows.begin();
    node->Finished.Remove(_onSubWindowFinished);
    _subWindows.erase(queued);
    std::erase(_pendingSubWindows, node);
    if (wasHead) ProcessHead();
}

void OpenWindowStack::Initialize() { _window->Initialize(); }

void OpenWindowStack::OnWindowInitialized() {
    UnregisterWindowInitialized();
    _initialized = true;
    IsFinished();
}

bool OpenWindowStack::IsFinished() {
    // Shown only after its own initialisation, never while it is still running.
    if (!_subWindows.empty() || !_initialized || _finished) return false;
    // Set before anything is raised, so a listener that calls back in gets false and the window is
    // not shown twice.
    _finished = true;
    // A listener may release the last other owner; this keeps the node alive until the return.
    Node keep = shared_from_this();
    SubWindowsLoaded.Raise(this);
    UnregisterWindowInitialized();
    _window->Show();
    Finished.Raise(this);
    return true;
}

OpenWindowStack::Node OpenWindowStack::GetNextPendingWindow() const {
    if (_subWindows.empty()) return nullptr;
    const Node& head = _subWindows.front();
    return std::find(_pendingSubWindows.begin(), _pendingSubWindows.end(), head) != _pendingSubWindows.end()
               ? head
               : nullptr;
}

void OpenWindowStack::OnSubWindowFinished(OpenWindowStack* node) { ProcessSubWindowFinished(node, true); }

void OpenWindowStack::ProcessSubWindowFinished(OpenWindowStack* node, bool addToPending) {
    Node keep = shared_from_this();
    // With A, B, C pushed, B finishing first fails this test and waits in pending; when A
    // finishes, A and then B are popped, and C remains.
    while (node != nullptr && !_subWindows.empty() && _subWindows.front().get() == node) {
        Node done = _subWindows.front();
        _subWindows.pop_front();
        std::erase(_pendingSubWindows, done);
        _processedSubWindow.push_back(done);
        done->Finished.Remove(_onSubWindowFinished);
        if (IsFinished()) return;
        node = GetNextPendingWindow().get();
        addToPending = false;
        if (node == nullptr) return;
    }
    if (addToPending && node != nullptr) {
        for (const Node& queued : _subWindows)
            if (queued.get() == node) {
                _pendingSubWindows.push_back(queued);
                break;
            }
    }
}

void OpenWindowStack::ProcessHead() {
    if (Node next = GetNextPendingWindow()) {
        ProcessSubWindowFinished(next.get(), false);
    } else {
        IsFinished();
    }
}

}  // namespace Framework::QuorWin
