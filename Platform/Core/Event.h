// Event: an ordered list of subscriptions, each a receiver with one of its operations or a stand-alone
// function. Raising calls them in subscription order, synchronously. A raise works on the list as it
// stood when the raise began (changes made by a handler count from the next raise), so nested raises
// are safe. Unsubscribing removes the most recently added equal subscription. A receiver that is an
// engine Object and has been destroyed is skipped instead of being called.
// Raising allocates nothing; the list is copied only when it changes during a raise.
#pragma once

#include "Platform/Core/Object.h"

#include <array>
#include <cstring>
#include <memory>
#include <type_traits>
#include <vector>

namespace Platform {

template <typename... Args> class Event {
public:
    Event() : _list(std::make_shared<List>()) {}

    template <typename R, typename Derived> void Subscribe(Derived* derived, void (R::*operation)(Args...)) {
        R* receiver = derived;
        Subscription s{receiver, Key(operation), &InvokeMember<R>, {}, false};
        if constexpr (std::is_base_of_v<Object, R>) {
            s.life = receiver->GetHandle();
            s.checkLife = true;
        }
        Mutable().push_back(s);
    }
    void Subscribe(void (*function)(Args...)) {
        Mutable().push_back({nullptr, Key(function), &InvokeFree, {}, false});
    }

    template <typename R, typename Derived>
    void Unsubscribe(Derived* derived, void (R::*operation)(Args...)) {
        R* receiver = derived;
        Remove(receiver, Key(operation));
    }
    void Unsubscribe(void (*function)(Args...)) { Remove(nullptr, Key(function)); }

    void Raise(Args... args) const {
        if (_list->empty()) return;
        std::shared_ptr<const List> snapshot = _list;
        for (const Subscription& s : *snapshot) {
            if (s.checkLife && !Object::IsLive(s.life)) continue;
            s.invoke(s, args...);
        }
    }

    std::size_t Count() const { return _list->size(); }
    void Clear() { _list = std::make_shared<List>(); }

private:
    using OperationKey = std::array<unsigned char, 16>;
    struct Subscription {
        void* receiver;
        OperationKey operation;
        void (*invoke)(const Subscription&, Args...);
        Handle life;
        bool checkLife;
    };
    using List = std::vector<Subscription>;

    template <typename P> static OperationKey Key(P pointer) {
        static_assert(sizeof(P) <= sizeof(OperationKey));
        OperationKey key{};
        std::memcpy(key.data(), &pointer, sizeof(P));
        return key;
    }
    template <typename R> static void InvokeMember(const Subscription& s, Args... args) {
        void (R::*operation)(Args...);
        std::memcpy(&operation, s.operation.data(), sizeof(operation));
        (static_cast<R*>(s.receiver)->*operation)(args...);
    }
    static void InvokeFree(const Subscription& s, Args... args) {
        void (*function)(Args...);
        std::memcpy(&function, s.operation.data(), sizeof(function));
        function(args...);
    }

    // The list to change: shared with a raise in progress, it is copied first.
    List& Mutable() {
        if (_list.use_count() > 1) _list = std::make_shared<List>(*_list);
        return *_list;
    }
    void Remove(const void* receiver, const OperationKey& operation) {
        for (std::size_t i = _list->size(); i-- > 0;) {
            const Subscription& s = (*_list)[i];
            if (s.receiver == receiver && s.operation == operation) {
                List& list = Mutable();
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
        }
    }

    std::shared_ptr<List> _list;
};

} // namespace Platform
