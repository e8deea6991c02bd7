#pragma once

#include <utility>

namespace tessera::ui {

// Puts a replacement in the place of a hook (the function that answers message boxes in place of
// the user, say) for as long as it lives, and the hook it found there back when it ends.
template <class Hook>
class ScopedHook {
public:
    ScopedHook(Hook& place, Hook replacement)
        : place_(place), previous_(std::exchange(place, std::move(replacement))) {}
    ~ScopedHook() { place_ = std::move(previous_); }
    ScopedHook(const ScopedHook&) = delete;
    ScopedHook& operator=(const ScopedHook&) = delete;

private:
    Hook& place_;
    Hook previous_;
};

} // namespace tessera::ui
