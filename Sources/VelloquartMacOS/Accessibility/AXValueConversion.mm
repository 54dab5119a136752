#include "VelloquartMacOS/Accessibility/AXValueConversion.h"

#import <Foundation/Foundation.h>

#include <string>
#include <vector>

#include "VelloquartCore/Overloaded.h"
#include "VelloquartMacOS/Support/Strings.h"

namespace velloquart::macos {
namespace {

bool isKind(CFTypeRef value, CFTypeID type) { return CFGetTypeID(value) == type; }

AXElementRef wrap(AXUIElementRef element, const std::shared_ptr<AXTimeoutScope>& scope) {
    return std::make_shared<MacAXElement>(CFRef<AXUIElementRef>::retain(element), scope);
}

std::optional<AXValue> fromBoxed(AXValueRef value) {
    switch (AXValueGetType(value)) {
        case kAXValueTypeCGPoint:
            if (CGPoint point{}; AXValueGetValue(value, kAXValueTypeCGPoint, &point)) return AXPoint{point.x, point.y};
            break;
        case kAXValueTypeCGSize:
            if (CGSize size{}; AXValueGetValue(value, kAXValueTypeCGSize, &size))
                return AXSize{size.width, size.height};
            break;
        case kAXValueTypeCFRange:
            if (CFRange range{}; AXValueGetValue(value, kAXValueTypeCFRange, &range)) {
                return AXRange{range.location, range.length};
            }
            break;
        default: break;
    }
    return std::nullopt;
}

// Only elements or only strings; anything else in the list makes it a kind the program does not read.
std::optional<AXValue> fromArray(CFArrayRef array, const std::shared_ptr<AXTimeoutScope>& scope) {
    std::vector<AXElementRef> elements;
    std::vector<std::string> strings;
    const CFIndex count = CFArrayGetCount(array);
    for (CFIndex index = 0; index < count; ++index) {
        const CFTypeRef item = CFArrayGetValueAtIndex(array, index);
        if (isKind(item, AXUIElementGetTypeID()) && strings.empty()) {
            elements.push_back(wrap(static_cast<AXUIElementRef>(item), scope));
        } else if (auto text = toString(item); text && elements.empty()) {
            strings.push_back(std::move(*text));
        } else {
            return std::nullopt;
        }
    }
    if (!strings.empty()) return strings;
    return elements;
}

// Hands an Objective-C object's reference over to a Core Foundation owner.
CFRef<CFTypeRef> adoptObject(id object) { return CFRef<CFTypeRef>::adopt((__bridge_retained CFTypeRef)object); }

template <typename Item, typename Convert>
CFRef<CFTypeRef> toCFArray(const std::vector<Item>& items, Convert convert) {
    NSMutableArray* array = [NSMutableArray arrayWithCapacity:items.size()];
    for (const Item& item : items) {
        const CFRef<CFTypeRef> converted = convert(item);
        if (!converted) return {};
        [array addObject:(__bridge id)converted.get()];
    }
    return adoptObject(array);
}

CFRef<CFTypeRef> toCFElement(const AXElementRef& element) {
    const auto* mac = dynamic_cast<const MacAXElement*>(element.get());
    return mac ? CFRef<CFTypeRef>::retain(mac->element()) : CFRef<CFTypeRef>();
}

CFRef<CFTypeRef> toCFString(const std::string& text) { return adoptObject(toNSString(text)); }

}  // namespace

std::optional<AXValue> toAXValue(CFTypeRef value, const std::shared_ptr<AXTimeoutScope>& scope) {
    if (!value) return std::nullopt;
    if (auto text = toString(value)) return std::move(*text);
    if (isKind(value, CFBooleanGetTypeID())) return CFBooleanGetValue(static_cast<CFBooleanRef>(value)) != 0;
    if (isKind(value, CFNumberGetTypeID())) {
        double number = 0;
        // NOTE: false means only that the conversion lost precision (a large integer); the value is set.
        CFNumberGetValue(static_cast<CFNumberRef>(value), kCFNumberDoubleType, &number);
        return number;
    }
    if (isKind(value, AXUIElementGetTypeID())) return wrap(static_cast<AXUIElementRef>(value), scope);
    if (isKind(value, CFArrayGetTypeID())) return fromArray(static_cast<CFArrayRef>(value), scope);
    if (isKind(value, AXValueGetTypeID())) return fromBoxed(static_cast<AXValueRef>(value));
    return std::nullopt;
}

CFRef<CFTypeRef> toCFValue(const AXValue& value) {
    return std::visit(
        Overloaded{
            [](const std::string& text) { return toCFString(text); },
            [](bool flag) { return CFRef<CFTypeRef>::retain(flag ? kCFBooleanTrue : kCFBooleanFalse); },
            [](double number) {
                return CFRef<CFTypeRef>::adopt(CFNumberCreate(kCFAllocatorDefault, kCFNumberDoubleType, &number));
            },
            [](const AXElementRef& element) { return toCFElement(element); },
            [](const std::vector<AXElementRef>& elements) { return toCFArray(elements, toCFElement); },
            [](const AXPoint& point) {
                const CGPoint boxed{point.x, point.y};
                return CFRef<CFTypeRef>::adopt(AXValueCreate(kAXValueTypeCGPoint, &boxed));
            },
            [](const AXSize& size) {
                const CGSize boxed{size.width, size.height};
                return CFRef<CFTypeRef>::adopt(AXValueCreate(kAXValueTypeCGSize, &boxed));
            },
            [](const AXRange& range) {
                const CFRange boxed{range.location, range.length};
                return CFRef<CFTypeRef>::adopt(AXValueCreate(kAXValueTypeCFRange, &boxed));
            },
            [](const std::vector<std::string>& strings) { return toCFArray(strings, toCFString); },
        },
        value);
}

}  // namespace velloquart::macos
