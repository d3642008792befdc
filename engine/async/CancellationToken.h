#pragma once
// Cooperative cancellation for tasks and waits. A source hands out tokens; cancelling the
// source ends, at once and quietly, every task waiting with one of its tokens (see Task.h).
// Sources and tokens are shared handles: copies refer to the same source, as references
// would, so a component holding a source stays copyable.
#include <memory>
#include <vector>

namespace eng {

namespace detail {
class Wait;

// Told when the token it listens to is cancelled (a suspended wait).
class CancelListener {
public:
    virtual void OnCancelRequested() = 0;

protected:
    ~CancelListener() = default;
};

struct CancelState {
    bool cancelled = false;
    bool disposed = false;
    std::vector<CancelListener*> listeners;
    std::vector<std::weak_ptr<CancelState>> linked;  // sources made by CreateLinked from this one

    void Cancel();
    void Listen(CancelListener* l) { listeners.push_back(l); }
    void Unlisten(CancelListener* l);
};
}  // namespace detail

class CancellationToken {
public:
    CancellationToken() = default;  // CancellationToken::None(): never cancelled

    static CancellationToken None() { return {}; }
    bool IsCancellationRequested() const { return state_ && state_->cancelled; }
    bool CanBeCanceled() const { return state_ != nullptr; }

private:
    friend class CancellationTokenSource;
    friend class detail::Wait;
    explicit CancellationToken(std::shared_ptr<detail::CancelState> s) : state_(std::move(s)) {}
    std::shared_ptr<detail::CancelState> state_;
};

class CancellationTokenSource {
public:
    CancellationTokenSource();

    CancellationToken token() const { return CancellationToken(state_); }
    bool IsCancellationRequested() const { return state_->cancelled; }
    // Ends every task waiting with a token of this source. Safe to call twice, or after
    // Dispose (then it does nothing).
    void Cancel();
    // The source is done with: later Cancel calls, here or through linked sources, do nothing.
    // Tasks still waiting with its tokens keep waiting for their own reasons.
    void Dispose();

    // A source that is cancelled when either token is (or when it is cancelled itself).
    static CancellationTokenSource CreateLinked(const CancellationToken& a, const CancellationToken& b);

private:
    std::shared_ptr<detail::CancelState> state_;
};

}  // namespace eng
