#pragma once
// The opening node of a window being opened, with the windows opened during its
// initialisation (its sub-windows). A window is shown (its record's Show) only once its own
// initialisation has ended and every sub-window has finished; sub-windows are processed
// strictly in the order they were pushed, one that finishes early waiting in the pending
// list until every one pushed before it has finished. The node then raises Finished.
//
// SubWindowsLoaded is raised just before the window is shown. A node keeps its sub-windows
// alive; its parent link is weak (the parent is kept by whoever opened it).

#include <deque>
#include <memory>
#include <vector>

#include "core/HandlerList.h"
#include "framework/ui/toolkit/windows/OpenWindowInfo.h"

namespace Framework::QuorWin {

class OpenWindowStack : public std::enable_shared_from_this<OpenWindowStack> {
public:
    using Node = std::shared_ptr<OpenWindowStack>;

    OpenWindowStack(std::shared_ptr<OpenWindowInfo> window, const Node& parentStack);
    ~OpenWindowStack();
    OpenWindowStack(const OpenWindowStack&) = delete;
    OpenWindowStack& operator=(const OpenWindowStack&) = delete;

    const std::shared_ptr<OpenWindowInfo>& Window() const { return _window; }
    Node Parent() const { return _parent.lock(); }

    HandlerList<OpenWindowStack*> SubWindowsLoaded;
    HandlerList<OpenWindowStack*> Finished;

    void PushSubWindow(const Node& node);
    // Takes a sub-window that will not finish (its opening failed) out of the queue and the
    // pending list; the queue then moves on as if it had finished.
    void DropSubWindow(const Node& node);
    // The record's initialisation; the node learns of its end through Initialized.
    void Initialize();
    // Shows the window and finishes when it has initialised and no sub-window is left.
    bool IsFinished();
    // The head of the queue when it already finished, else nullptr.
    Node GetNextPendingWindow() const;

    // Sub-windows in processing order.
    const std::vector<Node>& ProcessedSubWindows() const { return _processedSubWindow; }
    std::size_t WaitingSubWindows() const { return _subWindows.size(); }
    bool HasFinished() const { return _finished; }

private:
    void OnWindowInitialized();
    void OnSubWindowFinished(OpenWindowStack* node);
    void ProcessSubWindowFinished(OpenWindowStack* node, bool addToPending);
    void RegisterWindowInitialized();
    void UnregisterWindowInitialized();
    // Moves on over finished sub-windows at the head of the queue.
    void ProcessHead();

    std::shared_ptr<OpenWindowInfo> _window;
    std::weak_ptr<OpenWindowStack> _parent;
    std::deque<Node> _subWindows;
    std::vector<Node> _pendingSubWindows;
    std::vector<Node> _processedSubWindow;
    Handler<> _onInitialized;
    Handler<OpenWindowStack*> _onSubWindowFinished;
    bool _initialized = false;
    bool _finished = false;
};

}  // namespace Framework::QuorWin
