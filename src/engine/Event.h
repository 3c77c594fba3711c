#pragma once
// Multicast events. A handler is added with Add, which returns the Subscription that keeps it: the handler stays
// until the subscription is reset or destroyed, so a component that holds its subscriptions as fields loses them
// with itself. Raise calls the handlers that were subscribed when it began, in the order they were added, over a
// copy of the list: a handler may unsubscribe itself or others, subscribe new ones, or destroy its owner, and the
// raise goes on safely (a handler removed during the raise is not called after its removal).

#include <functional>
#include <memory>
#include <vector>

namespace Vantoro {

class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::weak_ptr<bool> alive) : alive(std::move(alive)) {}
    Subscription(Subscription&& other) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            alive = std::move(other.alive);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    void Reset() {
        if (auto flag = alive.lock())
            *flag = false;
        alive.reset();
    }
    bool Active() const {
        auto flag = alive.lock();
        return flag && *flag;
    }

private:
    std::weak_ptr<bool> alive;
};

// Keeps a group of subscriptions that end together, such as those a component adds when it is enabled.
class Subscriptions {
public:
    void Add(Subscription subscription) { list.push_back(std::move(subscription)); }
    Subscriptions& operator+=(Subscription subscription) {
        Add(std::move(subscription));
        return *this;
    }
    void Clear() { list.clear(); }
    std::size_t Count() const { return list.size(); }

private:
    std::vector<Subscription> list;
};

template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    [[nodiscard]] Subscription Add(Handler handler) {
        auto slot = std::make_shared<Slot>(Slot{std::make_shared<bool>(true), std::move(handler)});
        Prune();
        entries.push_back(slot);
        return Subscription(slot->alive);
    }

    void Raise(Args... args) const {
        auto snapshot = entries;
        for (auto& slot : snapshot)
            if (*slot->alive)
                slot->handler(args...);
    }

    std::size_t HandlerCount() const {
        std::size_t count = 0;
        for (auto& slot : entries)
            count += *slot->alive ? 1 : 0;
        return count;
    }

    bool Empty() const { return HandlerCount() == 0; }

private:
    struct Slot {
        std::shared_ptr<bool> alive;
        Handler handler;
    };

    void Prune() {
        std::erase_if(entries, [](const std::shared_ptr<Slot>& slot) { return !*slot->alive; });
    }

    std::vector<std::shared_ptr<Slot>> entries;
};

} // namespace Vantoro
