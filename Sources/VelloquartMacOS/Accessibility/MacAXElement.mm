#include "VelloquartMacOS/Accessibility/MacAXElement.h"

#import <Foundation/Foundation.h>

#include <limits>
#include <utility>

#include "VelloquartMacOS/Accessibility/AXValueConversion.h"
#include "VelloquartMacOS/Support/Strings.h"

namespace velloquart::macos {
namespace {

// Every attribute is read, also after one that fails.
constexpr auto kNoOptions = static_cast<AXCopyMultipleAttributeOptions>(0);

// AXStatus carries the platform's AXError numbers.
AXStatus toStatus(AXError error) { return static_cast<AXStatus>(error); }

// One attribute's answer; in a batched read the platform boxes an entry's own error in place of its value.
AXAttributeResult toEntry(CFTypeRef value, const std::shared_ptr<AXTimeoutScope>& scope) {
    if (value && CFGetTypeID(value) == AXValueGetTypeID() &&
        AXValueGetType(static_cast<AXValueRef>(value)) == kAXValueTypeAXError) {
        AXError error = kAXErrorFailure;
        AXValueGetValue(static_cast<AXValueRef>(value), kAXValueTypeAXError, &error);
        return {toStatus(error), std::nullopt};
    }
    auto converted = toAXValue(value, scope);
    // A value of a kind the program does not read counts as no value.
    if (!converted) return {AXStatus::noValue, std::nullopt};
    return {AXStatus::success, std::move(converted)};
}

}  // namespace

MacAXElement::MacAXElement(CFRef<AXUIElementRef> element, std::shared_ptr<AXTimeoutScope> scope)
    : element_(std::move(element)), scope_(std::move(scope)) {}

// NOTE: the platform keeps a time-out in the handle it was set on, not in the handles obtained through it, so
// the one that holds here is applied before each request; the call stores it in the handle, sending nothing.
AXUIElementRef MacAXElement::prepared() const {
    const float own = ownTimeout_.load();
    AXUIElementSetMessagingTimeout(element_.get(), own > 0 ? own : scope_->seconds.load());
    return element_.get();
}

AXAttributeResult MacAXElement::copyAttributeValue(std::string_view attribute) const {
    @autoreleasepool {
        CFTypeRef value = nullptr;
        const AXError error =
            AXUIElementCopyAttributeValue(prepared(), (__bridge CFStringRef)toNSString(attribute), &value);
        const auto owned = CFRef<CFTypeRef>::adopt(value);
        if (error != kAXErrorSuccess) return {toStatus(error), std::nullopt};
        return toEntry(owned.get(), scope_);
    }
}

AXMultipleResult MacAXElement::copyMultipleAttributeValues(std::span<const std::string> attributes) const {
    @autoreleasepool {
        NSMutableArray* names = [NSMutableArray arrayWithCapacity:attributes.size()];
        for (const std::string& attribute : attributes) [names addObject:toNSString(attribute)];
        CFArrayRef values = nullptr;
        const AXError error =
            AXUIElementCopyMultipleAttributeValues(prepared(), (__bridge CFArrayRef)names, kNoOptions, &values);
        const auto owned = CFRef<CFArrayRef>::adopt(values);
        if (error != kAXErrorSuccess) return {toStatus(error), {}};
        if (!owned || static_cast<std::size_t>(CFArrayGetCount(owned.get())) != attributes.size()) {
            return {AXStatus::failure, {}};
        }
        AXMultipleResult result{AXStatus::success, {}};
        result.entries.reserve(attributes.size());
        for (CFIndex index = 0; index < CFArrayGetCount(owned.get()); ++index) {
            result.entries.push_back(toEntry(CFArrayGetValueAtIndex(owned.get(), index), scope_));
        }
        return result;
    }
}

AXActionNamesResult MacAXElement::copyActionNames() const {
    @autoreleasepool {
        CFArrayRef names = nullptr;
        const AXError error = AXUIElementCopyActionNames(prepared(), &names);
        const auto owned = CFRef<CFArrayRef>::adopt(names);
        if (error != kAXErrorSuccess) return {toStatus(error), {}};
        AXActionNamesResult result{AXStatus::success, {}};
        for (CFIndex index = 0; owned && index < CFArrayGetCount(owned.get()); ++index) {
            if (auto name = toString(CFArrayGetValueAtIndex(owned.get(), index))) result.names.push_back(*name);
        }
        return result;
    }
}

AXStatus MacAXElement::performAction(std::string_view action) const {
    @autoreleasepool {
        return toStatus(AXUIElementPerformAction(prepared(), (__bridge CFStringRef)toNSString(action)));
    }
}

AXStatus MacAXElement::setAttributeValue(std::string_view attribute, const AXValue& value) const {
    @autoreleasepool {
        const CFRef<CFTypeRef> converted = toCFValue(value);
        if (!converted) return AXStatus::illegalArgument;
        return toStatus(
            AXUIElementSetAttributeValue(prepared(), (__bridge CFStringRef)toNSString(attribute), converted.get()));
    }
}

AXStatus MacAXElement::setMessagingTimeout(double seconds) const {
    // NOTE: the time-out asked for is kept before the platform is told, since it is applied again before every
    // request: were a failed call to leave the old one stored, a reset to the default (0) could never take hold.
    if (!(seconds >= 0) || seconds > std::numeric_limits<float>::max()) return AXStatus::illegalArgument;
    const auto timeout = static_cast<float>(seconds);
    if (CFEqual(element_.get(), scope_->application.get())) {
        scope_->seconds = timeout;
    } else {
        ownTimeout_ = timeout;
    }
    return toStatus(AXUIElementSetMessagingTimeout(element_.get(), timeout));
}

bool MacAXElement::isEqual(const AXElement& other) const {
    const auto* mac = dynamic_cast<const MacAXElement*>(&other);
    return mac && CFEqual(element_.get(), mac->element_.get());
}

}  // namespace velloquart::macos
