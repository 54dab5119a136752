// Where KeyTip badges sit: the rule for each kind of control, and, over the built-in Excel and
// PowerPoint with their built-in keymaps, that no badge covers another badge or another control, at
// the root, in every tab and in every popup the keymaps open while keys are typed. Badges are
// measured as the pictures draw them, in the system fonts' stand-ins.
#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SimTesting.h"
#include "VelloquartApp/KeyTipController/AnchorFinder.h"
#include "VelloquartApp/Overlay/BadgeGeometry.h"
#include "VelloquartApp/Overlay/OverlayStyle.h"
#include "VelloquartCanvas/PangoTextMetrics.h"
#include "VelloquartCore/Executor/Executor.h"
#include "VelloquartCore/Keymap/Keymap.h"
#include "VelloquartCore/Keymap/KeymapLoader.h"
#include "VelloquartCore/Local/FileSystemFolders.h"
#include "VelloquartSim/Office/ModelLoader.h"
#include "VelloquartSim/System/SimScriptRunner.h"

namespace velloquart {

inline void PrintTo(const AXRect& rect, std::ostream* out) {
    *out << "[" << rect.x << ", " << rect.y << ", " << rect.width << ", " << rect.height << "]";
}

namespace {

using Kind = Overlay::ControlKind;

struct PlaceCase {
    const char* name;
    AXRect control;
    Kind kind;
    Size key;
    AXRect badge;
};

class BadgeFrame : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(BadgeFrame, FollowsTheKindOfControl) {
    const auto& c = GetParam();
    EXPECT_EQ(badgeFrame(c.control, c.kind, c.key), c.badge);
}

// A key 5 points wide gets the narrowest badge, 17 × 17; one 20 points wide gets 29 points.
INSTANTIATE_TEST_SUITE_P(
    Overlay, BadgeFrame,
    ::testing::Values(
        PlaceCase{"TabCentredBelowItsLabel", {12, 69, 44, 22}, Kind::tab, {5, 14}, {25.5, 84, 17, 17}},
        PlaceCase{
            "LargeButtonCentredOnItsBottomEdge", {8, 101, 56, 68}, Kind::ribbonControl, {5, 14}, {27.5, 160.5, 17, 17}},
        PlaceCase{
            "SmallControlInItsLowerRightCorner", {242, 129, 30, 24}, Kind::ribbonControl, {5, 14}, {255, 136, 17, 17}},
        PlaceCase{
            "WideKeyGrowsLeftFromTheCorner", {242, 129, 30, 24}, Kind::ribbonControl, {20, 14}, {243, 136, 29, 17}},
        PlaceCase{"MenuItemInItsLeadingGutter", {860, 190, 252, 22}, Kind::menuItem, {5, 14}, {863, 192.5, 17, 17}},
        PlaceCase{"TitleBarButtonInItsLowerPart", {80, 39, 24, 24}, Kind::titleBarButton, {5, 14}, {83.5, 46, 17, 17}}),
    [](const auto& param) { return std::string(param.param.name); });

bool overlap(const AXRect& a, const AXRect& b) {
    return std::min(a.x + a.width, b.x + b.width) > std::max(a.x, b.x) &&
           std::min(a.y + a.height, b.y + b.height) > std::max(a.y, b.y);
}

bool within(const AXRect& inner, const AXRect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

std::string shown(const AXRect& rect) { return ::testing::PrintToString(rect); }

// A badge as the overlay draws it, and the control it is on.
struct Badge {
    std::string key;
    AXRect rect;
    AXRect control;
};

struct App {
    const char* name;
    sim::OfficeModel (*model)();
    const char* keymap;
};

void PrintTo(const App& app, std::ostream* out) { *out << app.name; }

Keymap::Ptr bundledKeymap(const std::string& prefix) {
    const FileSystemFolders folders(
        std::nullopt, std::nullopt, FileSystemFolders::forThisProgram().developmentKeymapFolder());
    return KeymapLoader::bundled(prefix, folders);
}

class BadgePlacement : public ::testing::TestWithParam<App> {
protected:
    // The node's tab or popup on screen as slow typing leaves it: from no popup open, each node on
    // the way opened in turn. False when the node's own tab or popup did not open.
    bool navigate(const KeyNode& node) {
        for (int i = 0; i < 8 && office.openPopupCount() > 0; ++i) host.escape();
        const auto path = node.path();
        bool opened = true;
        for (std::size_t length = 1; length <= path.size(); ++length) {
            const std::vector<std::string> keys(path.begin(), path.begin() + static_cast<std::ptrdiff_t>(length));
            opened = executor.openNavigational(*keymap->node(keys));
        }
        return opened;
    }

    std::vector<Badge> badgesAt(const KeyNode& node) const {
        std::vector<Badge> badges;
        for (const auto& [key, anchor] : AnchorFinder(host).anchors(node)) {
            const Size text = metrics.measure(key, overlay_style::kBadgeFont);
            badges.push_back({key, badgeFrame(anchor.frame, anchor.kind, text), anchor.frame});
        }
        return badges;
    }

    // The controls around the badges: in a popup, the items of the open popup that holds every
    // badge's control (the innermost, when popups hold popups); elsewhere the main window's.
    std::vector<AXRect> controlsAround(const std::vector<Badge>& badges, bool inPopup) const {
        const auto window = host.mainWindow();
        if (!window) return {};
        std::vector<AXNode> surfaces{*window};
        if (inPopup) {
            surfaces = host.popupWindows();
            auto roots = surfaces;
            roots.push_back(*window);
            for (const auto& root : roots) {
                for (const auto& snap : snapshot(root, OfficeHost::kPopupDepth, structuralRoles())) {
                    if (snap.role == "AXMenu" || snap.role == "AXPopover") surfaces.push_back(snap.node);
                }
            }
        }
        std::vector<AXRect> best;
        bool found = false;
        for (const auto& surface : surfaces) {
            std::vector<AXRect> frames;
            for (const auto& snap : snapshot(surface, OfficeHost::kPopupDepth, structuralRoles())) {
                if (const auto frame = snap.node.frame(); frame && frame->width > 1) frames.push_back(*frame);
            }
            const bool holdsAll = std::ranges::all_of(
                badges, [&](const Badge& badge) { return std::ranges::find(frames, badge.control) != frames.end(); });
            if (holdsAll && (!found || frames.size() < best.size())) {
                best = std::move(frames);
                found = true;
            }
        }
        EXPECT_TRUE(found) << "no surface holds every badge's control";
        return best;
    }

    // No badge overlaps another, nor a control other than its own (the containers around its control
    // and the parts inside it aside). Returns how many badges were checked.
    std::size_t check(const KeyNode& node) {
        const std::string where = node.path().empty() ? "the root" : ::testing::PrintToString(node.path());
        const auto badges = badgesAt(node);
        if (badges.empty()) return 0;
        const auto controls = controlsAround(badges, node.path().size() >= 2);
        for (std::size_t i = 0; i < badges.size(); ++i) {
            const Badge& badge = badges[i];
            for (std::size_t j = i + 1; j < badges.size(); ++j) {
                EXPECT_FALSE(overlap(badge.rect, badges[j].rect))
                    << where << ": the badges of " << badge.key << " " << shown(badge.rect) << " and " << badges[j].key
                    << " " << shown(badges[j].rect);
            }
            for (const auto& control : controls) {
                if (within(badge.control, control) || within(control, badge.control)) continue;
                EXPECT_FALSE(overlap(badge.rect, control))
                    << where << ": the badge of " << badge.key << " " << shown(badge.rect) << " on "
                    << shown(badge.control) << " covers the control at " << shown(control);
            }
        }
        return badges.size();
    }

    sim::SimDesktop desk;
    sim::SimOffice& office = desk.launch(GetParam().model());
    CorePlatform platform = desk.corePlatform();
    OfficeHost host{platform, office.pid(), office.model().bundleIdentifier};
    Keymap::Ptr keymap = bundledKeymap(GetParam().keymap);
    sim::SimScriptRunner scripts;
    CycleState cycles;
    Executor executor{host, scripts, keymap->unsafe, cycles};
    PangoTextMetrics metrics;
};

TEST_P(BadgePlacement, NoBadgeCoversAnotherBadgeOrAnotherControl) {
    const std::size_t atRoot = check(*keymap->root());
    EXPECT_GE(atRoot, 12u) << "tabs and the toolbar's buttons";

    std::size_t tabBadges = 0;
    std::size_t popupBadges = 0;
    std::size_t menusBelowControls = 0;
    for (const auto& node : keymap->root()->allNodes()) {
        if (node->isLeaf() || node->alternatives.empty() || node->alternatives.front().empty()) continue;
        const auto* ribbon = node->alternatives.front().front().as<Step::Ribbon>();
        if (!ribbon) continue;
        const std::string where = ::testing::PrintToString(node->path());
        // The Arrange menus open only while something is selected.
        if (!navigate(*node)) continue;
        const std::size_t badges = check(*node);
        if (ribbon->refs.size() == 1) {
            EXPECT_GT(badges, 0u) << where;
            tabBadges += badges;
            continue;
        }
        EXPECT_GT(badges, 0u) << where << ": no item of its popup has a badge";
        popupBadges += badges;
        if (host.popupWindows().empty()) ++menusBelowControls;
    }
    EXPECT_GT(tabBadges, 200u);
    EXPECT_GT(popupBadges, 200u);
    EXPECT_GT(menusBelowControls, 10u) << "menus that hang below their controls";
}

INSTANTIATE_TEST_SUITE_P(BuiltIn, BadgePlacement,
                         ::testing::Values(App{"Excel", &sim::ModelLoader::excel, "excel"},
                                           App{"PowerPoint", &sim::ModelLoader::powerPoint, "powerpoint"}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace velloquart
