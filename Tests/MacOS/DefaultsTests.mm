// The user defaults in a suite domain made for each test and removed after it: registered values
// until the user stores one, stored values reaching the store itself, unknown keys.
#include "VelloquartMacOS/System/MacDefaults.h"

#import <Foundation/Foundation.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace velloquart::macos {
namespace {

class MacDefaultsTest : public ::testing::Test {
protected:
    void SetUp() override {
        suiteName_ = [@"app.velloquart.tests." stringByAppendingString:NSUUID.UUID.UUIDString];
        suite_ = [[NSUserDefaults alloc] initWithSuiteName:suiteName_];
        ASSERT_NE(suite_, nil);
    }
    void TearDown() override { [suite_ removePersistentDomainForName:suiteName_]; }

    NSString* suiteName_ = nil;
    NSUserDefaults* suite_ = nil;
};

// Keys differ from test to test: the registration domain may be shared by the whole process.
TEST_F(MacDefaultsTest, RegisteredValuesHoldUntilTheUserStoresOneAndRegisteringAgainKeepsIt) {
    struct Case {
        std::string key;
        bool registered;
        std::optional<bool> stored;
        bool expected;
    };
    const Case cases[] = {
        {"VelloquartTest.registeredOn", true, std::nullopt, true},
        {"VelloquartTest.registeredOff", false, std::nullopt, false},
        {"VelloquartTest.storedOffOverOn", true, false, false},
        {"VelloquartTest.storedOnOverOff", false, true, true},
    };
    MacDefaults defaults(suite_);
    std::map<std::string, bool> registered;
    for (const auto& c : cases) registered[c.key] = c.registered;
    defaults.registerDefaults(registered);
    for (const auto& c : cases) {
        if (c.stored) defaults.setBool(c.key, *c.stored);
    }
    for (const auto& c : cases) EXPECT_EQ(defaults.boolForKey(c.key), c.expected) << c.key;
    // As at the next launch: registering anew leaves what the user stored alone.
    defaults.registerDefaults(registered);
    for (const auto& c : cases)
        EXPECT_EQ(defaults.boolForKey(c.key), c.expected) << c.key << " after registering again";
}

TEST_F(MacDefaultsTest, AStoredValueReachesTheStoreForEveryReaderOfTheSuite) {
    MacDefaults defaults(suite_);
    defaults.setBool("VelloquartTest.stored", true);
    NSUserDefaults* otherReader = [[NSUserDefaults alloc] initWithSuiteName:suiteName_];
    EXPECT_TRUE([otherReader boolForKey:@"VelloquartTest.stored"]);
    EXPECT_TRUE(MacDefaults(otherReader).boolForKey("VelloquartTest.stored"));
}

TEST_F(MacDefaultsTest, AKeyNeitherRegisteredNorStoredIsFalse) {
    MacDefaults defaults(suite_);
    defaults.registerDefaults({{"VelloquartTest.someOtherKey", true}});
    EXPECT_FALSE(defaults.boolForKey("VelloquartTest.neverSeen"));
}

}  // namespace
}  // namespace velloquart::macos
