#pragma once
// Owners for what libatspi hands out: a GObject reference (g_object_unref when dropped, under the
// library's lock), a GError (g_error_free) and a string (g_free).
#include <glib-object.h>

#include <mutex>
#include <optional>
#include <string>
#include <utility>

#include "VelloquartAtspi/AtspiBus.h"

namespace velloquart::atspi {

template <typename T>
class GRef {
public:
    GRef() = default;
    // Takes over a reference the caller owns (a "transfer full" return).
    static GRef adopt(T* object) { return GRef(object); }
    // Adds a reference of its own.
    static GRef retain(T* object) {
        if (object) g_object_ref(object);
        return GRef(object);
    }
    GRef(const GRef& other) : GRef(retain(other.object_)) {}
    GRef(GRef&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    GRef& operator=(GRef other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }
    ~GRef() {
        if (!object_) return;
        std::lock_guard lock(libraryMutex());
        g_object_unref(object_);
    }

    T* get() const { return object_; }
    explicit operator bool() const { return object_ != nullptr; }

private:
    explicit GRef(T* object) : object_(object) {}
    T* object_ = nullptr;
};

// The error slot of one call: pass `&slot.error`; freed when the slot goes.
struct GErrorSlot {
    GErrorSlot() = default;
    GErrorSlot(const GErrorSlot&) = delete;
    GErrorSlot& operator=(const GErrorSlot&) = delete;
    ~GErrorSlot() {
        if (error) g_error_free(error);
    }
    GError* error = nullptr;
};

// The text of a string the caller owns, freed here; nothing for null.
inline std::optional<std::string> takeString(gchar* text) {
    if (!text) return std::nullopt;
    std::string owned(text);
    g_free(text);
    return owned;
}

}  // namespace velloquart::atspi
