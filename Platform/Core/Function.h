// Function: a callable wrapper like std::function that keeps small callables inline, so that
// storing a lambda with a few captures (a tween completion, a delayed action, an event handler)
// makes no heap allocation. Larger callables fall back to the heap.
#pragma once

#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace Platform {

// Capacity is the inline buffer size in bytes and part of the type. A Function of another capacity
// is wrapped like any other callable, so an empty one wrapped that way no longer tests as empty.
template <typename Signature, std::size_t Capacity = 48> class Function;

// Type erasure by hand: _storage holds the callable or a pointer to its heap copy, and _ops points
// to the functions that know its real type. A null _ops is the empty state.
template <typename R, typename... Args, std::size_t Capacity> class Function<R(Args...), Capacity> {
public:
    Function() = default;
    Function(std::nullptr_t) {}

    // Function itself is excluded so that a non-const Function argument reaches the copy
    // constructor instead of being wrapped in another Function.
    template <typename F, typename = std::enable_if_t<!std::is_same_v<std::decay_t<F>, Function> &&
                                                      std::is_invocable_r_v<R, F&, Args...>>>
    Function(F&& f) {
        using Stored = std::decay_t<F>;
        // A null function pointer leaves _ops null, so the result is empty. Other callables aren't
        // tested.
        if constexpr (std::is_pointer_v<Stored> || std::is_member_function_pointer_v<Stored>) {
            if (!f) return;
        }
        // The choice is made at compile time per type. With 8-byte pointers, a lambda capturing
        // six pointers (48 bytes) stays inline by default; seven (56 bytes) go to the heap.
        if constexpr (sizeof(Stored) <= Capacity && alignof(Stored) <= alignof(std::max_align_t) &&
                      std::is_nothrow_move_constructible_v<Stored>) {
            new (_storage) Stored(std::forward<F>(f));
            _ops = &InlineOps<Stored>::table;
        } else {
            *reinterpret_cast<Stored**>(_storage) = new Stored(std::forward<F>(f));
            _ops = &HeapOps<Stored>::table;
        }
    }

    Function(const Function& other) {
        if (other._ops) other._ops->copy(_storage, other._storage);
        _ops = other._ops;
    }
    Function(Function&& other) noexcept {
        if (other._ops) other._ops->move(_storage, other._storage);
        _ops = other._ops;
        other.Reset();
    }
    Function& operator=(const Function& other) {
        if (this != &other) {
            // The copy is made first, so if copying the callable throws, this object still holds
            // its old one.
            Function copy(other);
            *this = std::move(copy);
        }
        return *this;
    }
    Function& operator=(Function&& other) noexcept {
        if (this != &other) {
            Reset();
            if (other._ops) other._ops->move(_storage, other._storage);
            _ops = other._ops;
            other.Reset();
        }
        return *this;
    }
    Function& operator=(std::nullptr_t) {
        Reset();
        return *this;
    }
    ~Function() { Reset(); }

    explicit operator bool() const { return _ops != nullptr; }

    // Must not be called while empty, since _ops is dereferenced unchecked. The const_cast lets a
    // mutable lambda change its captured state even through a const Function.
    R operator()(Args... args) const {
        return _ops->invoke(const_cast<unsigned char*>(_storage), std::forward<Args>(args)...);
    }

    void Reset() {
        if (_ops) _ops->destroy(_storage);
        _ops = nullptr;
    }

private:
    struct Ops {
        // Takes references so that by-value arguments aren't copied again on the way to the
        // callable.
        R (*invoke)(void*, Args&&...);
        void (*copy)(void* dst, const void* src);
        void (*move)(void* dst, void* src);
        void (*destroy)(void*);
    };
    template <typename F> struct InlineOps {
        static R Invoke(void* p, Args&&... args) {
            return (*static_cast<F*>(p))(std::forward<Args>(args)...);
        }
        static void Copy(void* dst, const void* src) { new (dst) F(*static_cast<const F*>(src)); }
        static void Move(void* dst, void* src) {
            new (dst) F(std::move(*static_cast<F*>(src)));
            static_cast<F*>(src)->~F();
        }
        static void Destroy(void* p) { static_cast<F*>(p)->~F(); }
        static constexpr Ops table{&Invoke, &Copy, &Move, &Destroy};
    };
    template <typename F> struct HeapOps {
        static F*& Ptr(void* p) { return *static_cast<F**>(p); }
        static R Invoke(void* p, Args&&... args) { return (*Ptr(p))(std::forward<Args>(args)...); }
        // Allocates a second callable, so copies share no captured state held by value.
        static void Copy(void* dst, const void* src) {
            *static_cast<F**>(dst) = new F(**static_cast<F* const*>(src));
        }
        static void Move(void* dst, void* src) {
            *static_cast<F**>(dst) = Ptr(src);
            // Reset on the source still runs Destroy, and deleting null does nothing.
            Ptr(src) = nullptr;
        }
        static void Destroy(void* p) { delete Ptr(p); }
        static constexpr Ops table{&Invoke, &Copy, &Move, &Destroy};
    };

    // Aligned for the strictest type the inline test admits.
    alignas(std::max_align_t) unsigned char _storage[Capacity]{};
    const Ops* _ops = nullptr;
};

/// An action with no arguments: what delayed actions, routines and completions run.
using Action = Function<void()>;

} // namespace Platform
