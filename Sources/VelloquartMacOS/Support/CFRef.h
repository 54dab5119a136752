#pragma once
// The one owner of a Core Foundation reference: releases it when it goes. `adopt` takes over a
// reference the caller owns (from a Create or Copy function); `retain` shares one it does not.
#include <CoreFoundation/CoreFoundation.h>

#include <utility>

namespace velloquart::macos {

template <typename T>
class CFRef {
public:
    CFRef() = default;
    static CFRef adopt(T ref) { return CFRef(ref); }
    static CFRef retain(T ref) { return CFRef(ref ? retained(ref) : nullptr); }
    CFRef(const CFRef& other) : ref_(other.ref_ ? retained(other.ref_) : nullptr) {}
    CFRef(CFRef&& other) noexcept : ref_(std::exchange(other.ref_, nullptr)) {}
    CFRef& operator=(CFRef other) noexcept {
        std::swap(ref_, other.ref_);
        return *this;
    }
    ~CFRef() {
        if (ref_) CFRelease(ref_);
    }

    T get() const { return ref_; }
    explicit operator bool() const { return ref_ != nullptr; }

private:
    explicit CFRef(T ref) : ref_(ref) {}
    // CFRetain answers a const reference whatever it was given; T may be a mutable one (a run loop).
    static T retained(T ref) { return static_cast<T>(const_cast<void*>(CFRetain(ref))); }
    T ref_ = nullptr;
};

}  // namespace velloquart::macos
