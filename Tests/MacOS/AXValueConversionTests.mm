// Accessibility values between Core Foundation and AXValue, the element handles they carry and where a
// messaging time-out set on a handle holds. Needs no Accessibility permission: nothing here asks another
// process, and the only elements are application elements made for this process and its parent.
#include "VelloquartMacOS/Accessibility/AXValueConversion.h"
#include "VelloquartMacOS/Accessibility/MacAXElement.h"
#include "VelloquartMacOS/Accessibility/MacAXSystem.h"

#import <Foundation/Foundation.h>

#include <gtest/gtest.h>
#include <limits>

#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

namespace velloquart::macos {
namespace {

CFRef<AXUIElementRef> applicationOf(pid_t pid) {
    return CFRef<AXUIElementRef>::adopt(AXUIElementCreateApplication(pid));
}

// A handle of this process's application element with a time-out scope of its own.
struct OwnApplication {
    CFRef<AXUIElementRef> element = applicationOf(getpid());
    std::shared_ptr<AXTimeoutScope> scope = std::make_shared<AXTimeoutScope>(element);
};

CFRef<CFTypeRef> boxed(AXValueType type, const void* value) {
    return CFRef<CFTypeRef>::adopt(AXValueCreate(type, value));
}

CFRef<CFTypeRef> owned(id object) { return CFRef<CFTypeRef>::adopt((__bridge_retained CFTypeRef)object); }

// An element of some other backend: the conversion cannot hand it to the platform.
class ForeignElement final : public AXElement {
public:
    AXAttributeResult copyAttributeValue(std::string_view) const override { return {}; }
    AXMultipleResult copyMultipleAttributeValues(std::span<const std::string>) const override { return {}; }
    AXActionNamesResult copyActionNames() const override { return {}; }
    AXStatus performAction(std::string_view) const override { return AXStatus::failure; }
    AXStatus setAttributeValue(std::string_view, const AXValue&) const override { return AXStatus::failure; }
    AXStatus setMessagingTimeout(double) const override { return AXStatus::failure; }
    bool isEqual(const AXElement&) const override { return false; }
};

TEST(AXValueConversion, ReadsEachKindTheProgramUses) {
    const OwnApplication application;
    const CGPoint point{12.5, -40};
    const CGSize size{300, 24};
    const CFRange range{3, 7};
    struct Case {
        const char* what;
        CFRef<CFTypeRef> value;
        AXValue expected;
    };
    const std::vector<Case> cases{
        {"string", owned(@"Größe"), std::string("Größe")},
        {"empty string", owned(@""), std::string()},
        {"true", CFRef<CFTypeRef>::retain(kCFBooleanTrue), true},
        {"false", CFRef<CFTypeRef>::retain(kCFBooleanFalse), false},
        {"whole number", owned(@3), 3.0},
        {"fraction", owned(@2.5), 2.5},
        {"zero", owned(@0), 0.0},
        {"point", boxed(kAXValueTypeCGPoint, &point), AXPoint{12.5, -40}},
        {"size", boxed(kAXValueTypeCGSize, &size), AXSize{300, 24}},
        {"range", boxed(kAXValueTypeCFRange, &range), AXRange{3, 7}},
        {"strings", owned(@[ @"AXPress", @"AXShowMenu" ]), std::vector<std::string>{"AXPress", "AXShowMenu"}},
        {"empty list", owned(@[]), std::vector<AXElementRef>{}},
    };
    for (const auto& [what, value, expected] : cases) {
        const auto converted = toAXValue(value.get(), application.scope);
        ASSERT_TRUE(converted) << what;
        EXPECT_EQ(converted->index(), expected.index()) << what << ": " << description(*converted);
        EXPECT_EQ(description(*converted), description(expected)) << what;
    }
}

TEST(AXValueConversion, AnyOtherKindIsNoValue) {
    const OwnApplication application;
    const CGRect rect{{1, 2}, {3, 4}};
    const AXError error = kAXErrorNoValue;
    struct Case {
        const char* what;
        CFRef<CFTypeRef> value;
    };
    const std::vector<Case> cases{
        {"null", {}},
        {"data", owned([NSData dataWithBytes:"ab" length:2])},
        {"dictionary", owned(@{@"AXRole" : @"AXButton"})},
        {"boxed rectangle", boxed(kAXValueTypeCGRect, &rect)},
        {"boxed error", boxed(kAXValueTypeAXError, &error)},
        {"list of numbers", owned(@[ @1, @2 ])},
        {"list of strings and numbers", owned(@[ @"AXPress", @1 ])},
        {"list of an element and a string", owned(@[ (__bridge id)application.element.get(), @"AXPress" ])},
    };
    for (const auto& [what, value] : cases) {
        const auto converted = toAXValue(value.get(), application.scope);
        EXPECT_FALSE(converted) << what << " read as " << description(*converted);
    }
}

TEST(AXValueConversion, ElementsAreHandlesOfTheSameElement) {
    const OwnApplication application;
    const auto parent = applicationOf(getppid());
    const auto list = owned(@[ (__bridge id)application.element.get(), (__bridge id)parent.get() ]);

    const auto single = toAXValue(application.element.get(), application.scope);
    const auto elements = toAXValue(list.get(), application.scope);
    ASSERT_TRUE(single && elements);
    const auto* element = std::get_if<AXElementRef>(&*single);
    const auto* items = std::get_if<std::vector<AXElementRef>>(&*elements);
    ASSERT_TRUE(element && *element && items);
    ASSERT_EQ(items->size(), 2u);

    // Separately obtained handles of one element are equal; handles of two applications are not.
    EXPECT_TRUE((*element)->isEqual(*items->at(0)));
    EXPECT_FALSE((*element)->isEqual(*items->at(1)));
    EXPECT_FALSE((*element)->isEqual(ForeignElement()));
    const auto* mac = dynamic_cast<const MacAXElement*>(element->get());
    ASSERT_TRUE(mac);
    EXPECT_TRUE(CFEqual(mac->element(), application.element.get()));
}

TEST(AXValueConversion, SettableValuesGoToThePlatformAndBack) {
    const OwnApplication application;
    const AXElementRef element = std::make_shared<MacAXElement>(application.element, application.scope);
    const std::vector<AXValue> values{
        std::string("Calibri"),
        true,
        false,
        11.5,
        AXPoint{-8, 900},
        AXSize{64, 22.5},
        AXRange{0, 12},
        std::vector<std::string>{"AXFocused", "Größe"},
        element,
        std::vector<AXElementRef>{element, element},
    };
    for (const AXValue& value : values) {
        const CFRef<CFTypeRef> platform = toCFValue(value);
        ASSERT_TRUE(platform) << description(value);
        const auto back = toAXValue(platform.get(), application.scope);
        ASSERT_TRUE(back) << description(value);
        EXPECT_EQ(back->index(), value.index()) << description(value);
        EXPECT_EQ(description(*back), description(value));
        if (const auto* handle = std::get_if<AXElementRef>(&*back)) EXPECT_TRUE((*handle)->isEqual(*element));
    }
    // The platform's own boolean, not a number that reads as one.
    EXPECT_TRUE(CFEqual(toCFValue(true).get(), kCFBooleanTrue));
    EXPECT_EQ(CFGetTypeID(toCFValue(1.0).get()), CFNumberGetTypeID());
}

TEST(AXValueConversion, AnElementOfAnotherBackendCannotBeSet) {
    const OwnApplication application;
    const AXElementRef foreign = std::make_shared<ForeignElement>();
    EXPECT_FALSE(toCFValue(foreign));
    EXPECT_FALSE(toCFValue(AXElementRef()));
    EXPECT_FALSE(toCFValue(
        std::vector<AXElementRef>{std::make_shared<MacAXElement>(application.element, application.scope), foreign}));

    const MacAXElement element(application.element, application.scope);
    EXPECT_EQ(element.setAttributeValue("AXTitleUIElement", foreign), AXStatus::illegalArgument);
}

TEST(MacAXElement, ATimeOutOnTheApplicationHoldsForItsWholeScopeAndAnotherOnlyForItsHandle) {
    const OwnApplication application;
    const MacAXElement app(application.element, application.scope);
    // Fetched separately, the application element is still the application.
    const MacAXElement appAgain(applicationOf(getpid()), application.scope);
    const MacAXElement other(applicationOf(getppid()), application.scope);

    EXPECT_EQ(app.setMessagingTimeout(1.0), AXStatus::success);
    EXPECT_FLOAT_EQ(application.scope->seconds, 1.0f);
    EXPECT_EQ(other.setMessagingTimeout(4.0), AXStatus::success);
    EXPECT_FLOAT_EQ(application.scope->seconds, 1.0f);
    EXPECT_EQ(appAgain.setMessagingTimeout(2.5), AXStatus::success);
    EXPECT_FLOAT_EQ(application.scope->seconds, 2.5f);
    // A negative or undefined time-out is refused, and nothing changes.
    EXPECT_EQ(app.setMessagingTimeout(-1), AXStatus::illegalArgument);
    EXPECT_EQ(app.setMessagingTimeout(std::numeric_limits<double>::quiet_NaN()), AXStatus::illegalArgument);
    EXPECT_FLOAT_EQ(application.scope->seconds, 2.5f);
    // 0 brings back the system's default, for the application and for a handle of its own.
    EXPECT_EQ(app.setMessagingTimeout(0), AXStatus::success);
    EXPECT_FLOAT_EQ(application.scope->seconds, 0.0f);
}

TEST(MacAXSystem, MakesAnApplicationElementForAnyProcessId) {
    MacAXSystem system;
    const AXElementRef self = system.createApplication(getpid());
    const AXElementRef again = system.createApplication(getpid());
    const AXElementRef parent = system.createApplication(getppid());
    ASSERT_TRUE(self && again && parent);
    EXPECT_TRUE(self->isEqual(*again));
    EXPECT_FALSE(self->isEqual(*parent));
}

}  // namespace
}  // namespace velloquart::macos
