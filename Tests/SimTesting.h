#pragma once
// For tests of the simulated desktop: reading elements straight through the platform interface,
// posting keys as the Office host will, and a desktop running the small test application.
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "TestPaths.h"
#include "VelloquartCore/Keys/KeyCombo.h"
#include "VelloquartCore/Platform/AXElement.h"
#include "VelloquartSim/Office/ModelLoader.h"
#include "VelloquartSim/System/SimDesktop.h"

namespace velloquart {

// Readable failure messages for the platform's statuses and values.
inline void PrintTo(AXStatus status, std::ostream* out) { *out << description(status); }
inline void PrintTo(const AXValue& value, std::ostream* out) { *out << description(value); }

}  // namespace velloquart

namespace velloquart::testing {

inline std::optional<AXValue> attribute(const AXElementRef& element, std::string_view name) {
    return element->copyAttributeValue(name).value;
}

inline std::string text(const AXElementRef& element, std::string_view name) {
    const auto value = attribute(element, name);
    const auto* s = value ? std::get_if<std::string>(&*value) : nullptr;
    return s ? *s : "";
}

inline std::optional<double> number(const AXElementRef& element, std::string_view name) {
    const auto value = attribute(element, name);
    const auto* d = value ? std::get_if<double>(&*value) : nullptr;
    return d ? std::optional(*d) : std::nullopt;
}

inline AXElementRef elementAttribute(const AXElementRef& element, std::string_view name) {
    const auto value = attribute(element, name);
    const auto* e = value ? std::get_if<AXElementRef>(&*value) : nullptr;
    return e ? *e : nullptr;
}

inline std::vector<AXElementRef> elements(const AXElementRef& element, std::string_view name) {
    const auto value = attribute(element, name);
    const auto* list = value ? std::get_if<std::vector<AXElementRef>>(&*value) : nullptr;
    return list ? *list : std::vector<AXElementRef>{};
}

inline std::vector<AXElementRef> children(const AXElementRef& element) { return elements(element, "AXChildren"); }

// The first direct child with that role, or null.
inline AXElementRef child(const AXElementRef& element, std::string_view role) {
    for (const auto& c : children(element)) {
        if (text(c, "AXRole") == role) return c;
    }
    return nullptr;
}

inline std::string fixturePath(const std::string& name) {
    return velloquart::testing::fixturesFolder().string() + "/Sim/" + name;
}

// A down and an up event for the combination, with its flags.
inline void postKeys(sim::SimDesktop& desk, std::int32_t pid, std::string_view combo) {
    const auto parsed = KeyCombo::parse(combo);
    ASSERT_TRUE(parsed) << combo;
    for (const bool down : {true, false}) {
        auto event = desk.keyPoster().createKeyEvent(parsed->keyCode, down);
        ASSERT_TRUE(event);
        event->flags = parsed->flags;
        desk.keyPoster().postToPid(pid, *event);
    }
}

// A down and an up event per UTF-16 code unit, each carrying that unit.
inline void typeText(sim::SimDesktop& desk, std::int32_t pid, std::u16string_view text) {
    for (const char16_t unit : text) {
        for (const bool down : {true, false}) {
            auto event = desk.keyPoster().createKeyEvent(0, down);
            ASSERT_TRUE(event);
            event->unicodeString = std::u16string(1, unit);
            desk.keyPoster().postToPid(pid, *event);
        }
    }
}

// The desktop with the small test application (Tests/Fixtures/Sim/mini-office.json) running.
class MiniOfficeTest : public ::testing::Test {
protected:
    sim::SimDesktop desk;
    sim::SimOffice& office = desk.launch(sim::ModelLoader::load(fixturePath("mini-office.json")));
    AXElementRef app = desk.accessibility().createApplication(office.pid());

    AXElementRef mainWindow() { return elementAttribute(app, "AXMainWindow"); }
    AXElementRef ribbon() { return child(mainWindow(), "AXTabGroup"); }
    AXElementRef content() { return child(ribbon(), "AXScrollArea"); }
    std::vector<AXElementRef> windows() { return elements(app, "AXWindows"); }
    AXElementRef control(std::string_view path, std::string_view role = {}) { return office.element(path, role); }
    void keys(std::string_view combo) { postKeys(desk, office.pid(), combo); }
    void type(std::u16string_view text) { typeText(desk, office.pid(), text); }
    void wait(double seconds) { desk.clock().sleep(seconds); }
};

}  // namespace velloquart::testing
