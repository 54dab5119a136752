#include "VelloquartAtspi/AtspiErrors.h"

#include <array>
#include <string_view>

namespace velloquart::atspi {
namespace {

// NOTE: libatspi keeps its error domain and codes in a private header: the domain is the quark of
// "atspi_error", and its codes are 0 for an application that has quit and 1 for any D-Bus failure.
constexpr const char* kErrorDomain = "atspi_error";
constexpr int kApplicationGone = 0;
constexpr int kIpc = 1;

// libdbus's texts for a reply that did not come in time (DBUS_ERROR_NO_REPLY, DBUS_ERROR_TIMEOUT).
constexpr std::array kNoReply{
    std::string_view{"Did not receive a reply"}, std::string_view{"timed out"}, std::string_view{"Timeout"}};
// The texts for an object or application that is no longer there: the bridge no longer exports the
// path (libdbus answers UnknownMethod/UnknownObject; LibreOffice's bridge says the object "does not
// exist"), or the application's bus name has gone.
constexpr std::array kGone{std::string_view{"doesn't exist"},
                           std::string_view{"does not exist"},
                           std::string_view{"Unknown object"},
                           std::string_view{"unknown object"},
                           std::string_view{"was not provided by any"},
                           std::string_view{"The name is not activatable"},
                           std::string_view{"Disconnected"}};

template <std::size_t N>
bool mentions(std::string_view message, const std::array<std::string_view, N>& texts) {
    for (const std::string_view text : texts) {
        if (message.find(text) != std::string_view::npos) return true;
    }
    return false;
}

}  // namespace

AXStatus statusOf(const GError* error) {
    if (!error) return AXStatus::invalidUIElement;
    if (error->domain != g_quark_from_static_string(kErrorDomain)) return AXStatus::failure;
    if (error->code == kApplicationGone) return AXStatus::invalidUIElement;
    if (error->code != kIpc) return AXStatus::failure;
    const std::string_view message = error->message ? error->message : "";
    if (mentions(message, kNoReply)) return AXStatus::cannotComplete;
    if (mentions(message, kGone)) return AXStatus::invalidUIElement;
    return AXStatus::failure;
}

}  // namespace velloquart::atspi
