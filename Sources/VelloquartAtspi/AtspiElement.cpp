#include "VelloquartAtspi/AtspiElement.h"

#include <cstring>

#include "VelloquartAtspi/AtspiActions.h"
#include "VelloquartAtspi/AtspiBus.h"
#include "VelloquartAtspi/AtspiReads.h"
#include "VelloquartAtspi/AtspiWrites.h"

namespace velloquart::atspi {
namespace {

// A request whose element has gone or whose application does not answer tells nothing of the rest.
bool endsBatch(AXStatus status) { return status == AXStatus::invalidUIElement || didNotAnswer(status); }

bool sameText(const char* a, const char* b) { return a && b && std::strcmp(a, b) == 0; }

}  // namespace

AtspiElement::AtspiElement(GRef<AtspiAccessible> accessible, std::shared_ptr<AtspiTimeoutScope> scope,
                           bool isApplication)
    : accessible_(std::move(accessible)), scope_(std::move(scope)), isApplication_(isApplication) {}

double AtspiElement::timeout() const {
    const double own = ownTimeout_.load();
    return own > 0 ? own : scope_->seconds.load();
}

AXElementRef AtspiElement::wrap(GRef<AtspiAccessible> accessible) const {
    return std::make_shared<AtspiElement>(std::move(accessible), scope_, false);
}

AXAttributeResult AtspiElement::copyAttributeValue(std::string_view attribute) const {
    const Request request(timeout());
    if (!request.ready()) return {AXStatus::apiDisabled, std::nullopt};
    auto result =
        readAttribute(accessible(), attribute, [this](GRef<AtspiAccessible> found) { return wrap(std::move(found)); });
    // NOTE: libatspi answers a role from its cache, even for an element its application has dropped
    // (an item of a popup that closed). A role read alone is how the core asks whether an element is
    // still there, so it asks the application too; in a batch the other reads do.
    const bool role = attribute == "AXRole" || attribute == "AXSubrole";
    if (role && result.status == AXStatus::success && isDefunct(accessible())) {
        return {AXStatus::invalidUIElement, std::nullopt};
    }
    return result;
}

AXMultipleResult AtspiElement::copyMultipleAttributeValues(std::span<const std::string> attributes) const {
    const Request request(timeout());
    if (!request.ready()) return {AXStatus::apiDisabled, {}};
    AXMultipleResult result{AXStatus::success, {}};
    for (const std::string& attribute : attributes) {
        auto entry = readAttribute(
            accessible(), attribute, [this](GRef<AtspiAccessible> found) { return wrap(std::move(found)); });
        if (endsBatch(entry.status)) return {entry.status, {}};
        result.entries.push_back(std::move(entry));
    }
    return result;
}

AXActionNamesResult AtspiElement::copyActionNames() const {
    const Request request(timeout());
    if (!request.ready()) return {AXStatus::apiDisabled, {}};
    return actionNames(accessible());
}

AXStatus AtspiElement::performAction(std::string_view action) const {
    const Request request(timeout());
    if (!request.ready()) return AXStatus::apiDisabled;
    return atspi::performAction(accessible(), action);
}

AXStatus AtspiElement::setAttributeValue(std::string_view attribute, const AXValue& value) const {
    const Request request(timeout());
    if (!request.ready()) return AXStatus::apiDisabled;
    return writeAttribute(accessible(), attribute, value);
}

AXStatus AtspiElement::setMessagingTimeout(double seconds) const {
    if (!(seconds >= 0) || seconds > kMaxTimeoutSeconds) return AXStatus::illegalArgument;
    if (isApplication_) {
        scope_->seconds = seconds;
    } else {
        ownTimeout_ = seconds;
    }
    return AXStatus::success;
}

bool AtspiElement::isEqual(const AXElement& other) const {
    const auto* element = dynamic_cast<const AtspiElement*>(&other);
    if (!element) return false;
    if (element->accessible() == accessible()) return true;
    // NOTE: libatspi keeps one object per (bus name, path) while it is referenced, but a handle
    // fetched after every other was dropped is a new object for the same element.
    const std::lock_guard lock(libraryMutex());
    const AtspiObject& mine = accessible()->parent;
    const AtspiObject& theirs = element->accessible()->parent;
    return sameText(mine.path, theirs.path) && mine.app && theirs.app &&
           sameText(mine.app->bus_name, theirs.app->bus_name);
}

}  // namespace velloquart::atspi
