#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <utility>

namespace Base {

class Tracked;

/// A weak handle with its type erased: what `Ref<T>`, bound callbacks and event handlers are made of.
class Handle {
public:
    Handle() = default;

    /// `part` is the address that the handle hands out: `target` itself, or one of its bases or interfaces.
    Handle(const Tracked* target, const void* part);

    Tracked* Target() const { return slot_ && slot_->generation == generation_ ? slot_->target : nullptr; }
    void* Address() const {
        Tracked* target = Target();
        return target ? reinterpret_cast<char*>(target) + offset_ : nullptr;
    }

    /// Points at the same part of `twin`, which must be of the same class as the present target.
    void Retarget(const Tracked& twin);

private:
    friend class Tracked;

    /// Slots are reused but never freed, so a handle can always ask its slot whether the target still lives.
    struct Slot {
        Tracked* target = nullptr;
        std::uint32_t generation = 0;
    };
    class SlotTable;

    Slot* slot_ = nullptr;
    std::uint32_t generation_ = 0;
    std::int32_t offset_ = 0;
};

/// A callback that does nothing once the object it was bound to is gone. Made by `Tracked::Bind`.
template <class Callback>
class Bound {
public:
    Bound(Handle owner, Callback callback) : owner_(owner), callback_(std::move(callback)) {}

    template <class... Args>
        requires std::invocable<Callback&, Args...>
    void operator()(Args&&... args) const {
        if (owner_.Target()) std::invoke(callback_, std::forward<Args>(args)...);
    }

private:
    Handle owner_;
    mutable Callback callback_;
};

/// The base of whatever others hold by weak handle: scene objects, components, modules.
/// Handles may be copied on any thread, but are followed only on the thread that destroys the target.
class Tracked {
public:
    Tracked();
    virtual ~Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    /// Makes a callback safe to hand to something that may outlive this object:
    /// `promise.Done(Bind([this] { Close(); }))`.
    template <class Callback>
    Bound<Callback> Bind(Callback callback) const {
        return {Handle(this, this), std::move(callback)};
    }

    /// The same for one of this object's methods: `promise.Done(Bind(&Shop::OnBought))`.
    template <class Self, class Result, class... Args>
    auto Bind(Result (Self::*method)(Args...)) {
        return Bind([self = &dynamic_cast<Self&>(*this), method](Args... args) {
            (self->*method)(std::forward<Args>(args)...);
        });
    }

protected:
    /// Empties every handle now, for an object that should be out of reach while its destructor runs.
    void ExpireHandles();

private:
    friend class Handle;

    Handle::Slot* slot_;
};

}  // namespace Base
