#pragma once

#include <QString>
#include <coroutine>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

namespace pv {

// An error with a message meant for logs; operations that can fail complete their
// Completion with it instead of letting it reach the user.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};

// A completion handle: pending until the operation behind it finishes or fails.
// Copies share one state; any number of callers may wait for it.
class Completion {
public:
    Completion() : state_(std::make_shared<State>()) {}
    static Completion completed() {
        Completion c;
        c.finish();
        return c;
    }
    static Completion failure(const QString& error) {
        Completion c;
        c.fail(error);
        return c;
    }

    bool isDone() const { return state_->done; }
    bool failed() const { return state_->done && state_->failed; }
    QString error() const { return state_->error; }

    void finish() { settle(false, {}); }
    void fail(const QString& error) { settle(true, error); }
    // Completes this handle with the outcome of another one, once that one is done.
    void follow(const Completion& other) {
        auto self = *this;
        other.then([self](const Completion& done) mutable {
            done.failed() ? self.fail(done.error()) : self.finish();
        });
    }

    // Runs the callback when done (at once if already done).
    void then(std::function<void(const Completion&)> callback) const {
        if (state_->done)
            callback(*this);
        else
            state_->waiters.push_back(std::move(callback));
    }

    // co_await resumes when done, whatever the outcome; the caller checks failed().
    bool await_ready() const noexcept { return state_->done; }
    void await_suspend(std::coroutine_handle<> h) const {
        state_->waiters.push_back([h](const Completion&) { h.resume(); });
    }
    void await_resume() const noexcept {}

private:
    struct State {
        bool done = false;
        bool failed = false;
        QString error;
        std::vector<std::function<void(const Completion&)>> waiters;
    };
    void settle(bool failed, const QString& error) {
        if (state_->done)
            return;
        state_->done = true;
        state_->failed = failed;
        state_->error = error;
        auto waiters = std::move(state_->waiters);
        for (auto& w : waiters)
            w(*this);
    }
    std::shared_ptr<State> state_;
};

// A completion handed to a callback that may be dropped without ever being called: a slot
// connected to a signal of an object that can go away first. When the last copy of the
// callback goes and the completion is still pending, it fails. A coroutine suspended on it
// then resumes (and sees its owner gone, or the failure) instead of waiting for ever, which
// would keep its frame and everything in it alive: the frame holds the completion, and the
// completion holds the only way back into the frame.
class CompletionGuard {
public:
    explicit CompletionGuard(Completion completion)
        : held_(std::make_shared<Held>(std::move(completion))) {}
    void finish() const { held_->completion.finish(); }

private:
    struct Held {
        explicit Held(Completion c) : completion(std::move(c)) {}
        Held(const Held&) = delete;
        Held& operator=(const Held&) = delete;
        ~Held() { completion.fail(QStringLiteral("abandoned: its only way to finish went away")); }
        Completion completion;
    };
    std::shared_ptr<Held> held_;
};

// Return type of an asynchronous operation written as a coroutine. It starts at once,
// and its Completion finishes at co_return or fails with the message of a thrown error.
class Async {
public:
    struct promise_type {
        Completion completion;
        Async get_return_object() { return Async(completion); }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_never final_suspend() noexcept { return {}; }
        void return_void() { completion.finish(); }
        void unhandled_exception() {
            try {
                throw;
            } catch (const std::exception& e) {
                completion.fail(QString::fromUtf8(e.what()));
            } catch (...) {
                completion.fail(QStringLiteral("unknown error"));
            }
        }
    };
    operator Completion() const { return completion_; }
    Completion completion() const { return completion_; }

    bool await_ready() const noexcept { return completion_.await_ready(); }
    void await_suspend(std::coroutine_handle<> h) const { completion_.await_suspend(h); }
    void await_resume() const noexcept {}

private:
    explicit Async(Completion c) : completion_(std::move(c)) {}
    Completion completion_;
};

} // namespace pv

namespace pv {

// A completion handle that also carries a value. co_await yields the value, or throws
// the failure as pv::Error inside the awaiting coroutine.
template <typename T> class Future {
public:
    Future() : value_(std::make_shared<std::optional<T>>()) {}
    static Future ready(T value) {
        Future f;
        f.resolve(std::move(value));
        return f;
    }
    static Future failure(const QString& error) {
        Future f;
        f.fail(error);
        return f;
    }

    void resolve(T value) {
        *value_ = std::move(value);
        done_.finish();
    }
    void fail(const QString& error) { done_.fail(error); }
    const Completion& completion() const { return done_; }
    bool isDone() const { return done_.isDone(); }
    // The value once resolved (check completion().failed() first).
    const T& value() const { return **value_; }

    bool await_ready() const noexcept { return done_.isDone(); }
    void await_suspend(std::coroutine_handle<> h) const { done_.await_suspend(h); }
    T await_resume() const {
        if (done_.failed())
            throw Error(done_.error());
        return **value_;
    }

private:
    Completion done_;
    std::shared_ptr<std::optional<T>> value_;
};

} // namespace pv

namespace pv {

// The checks an asynchronous step makes after every await: does its owner still exist,
// and is it still the newest request of its kind? The owner holds a RequestGuard; each
// request takes a ticket. A newer request, a cancel, or the owner's destruction makes
// every older ticket stale, so a continuation that resumes late does nothing.
//
//     const auto ticket = countIn_.begin();
//     co_await engine.playOnce(wav);
//     if (!ticket.current())
//         co_return; // the screen went away, or a stop or a newer start came meanwhile
class RequestGuard {
    struct State {
        bool ownerAlive = true;
        quint64 newest = 0;
    };

public:
    class Ticket {
    public:
        Ticket() = default;
        // The owner exists and no newer request or cancel came since this ticket.
        bool current() const { return state_ && state_->ownerAlive && state_->newest == id_; }
        // The owner exists (whether or not a newer request came).
        bool ownerAlive() const { return state_ && state_->ownerAlive; }
        quint64 id() const { return id_; }

    private:
        friend class RequestGuard;
        Ticket(std::shared_ptr<const State> state, quint64 id)
            : state_(std::move(state)), id_(id) {}
        std::shared_ptr<const State> state_;
        quint64 id_ = 0;
    };

    RequestGuard() = default;
    RequestGuard(const RequestGuard&) = delete;
    RequestGuard& operator=(const RequestGuard&) = delete;
    ~RequestGuard() { state_->ownerAlive = false; }

    // A new request: every earlier ticket becomes stale.
    Ticket begin() {
        ++state_->newest;
        return current();
    }
    // A ticket for the newest request so far, without starting a new one; it checks only
    // that the owner lives on and nothing newer starts.
    Ticket current() const { return Ticket(state_, state_->newest); }
    // No request is current any more (a stop, a cancel).
    void cancel() { ++state_->newest; }
    // The owner is going away: every ticket becomes stale for good.
    void retire() { state_->ownerAlive = false; }
    bool retired() const { return !state_->ownerAlive; }

private:
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

// Runs `clear` when an async step leaves its scope by any way (its end, an early return,
// an exception), unless the owner behind `life` has gone meanwhile: a busy flag that can
// never stay set.
struct ClearOnExit {
    RequestGuard::Ticket life;
    std::function<void()> clear;
    ClearOnExit(RequestGuard::Ticket owner, std::function<void()> onExit)
        : life(std::move(owner)), clear(std::move(onExit)) {}
    ClearOnExit(const ClearOnExit&) = delete;
    ClearOnExit& operator=(const ClearOnExit&) = delete;
    ~ClearOnExit() {
        if (life.ownerAlive())
            clear();
    }
};

} // namespace pv
