// The applications `--live` names: each row's keymap is a built-in one that says which running
// application it drives (its @bundle), and each name finds its own row.
#include "velloquart/LiveApplications.h"

#include "velloquart/KeymapSource.h"

#include <gtest/gtest.h>

#include <set>

namespace velloquart::cli {
namespace {

TEST(LiveApplications, EachNameFindsItsRowWhoseKeymapNamesTheApplicationsBundle) {
    std::set<std::string> names;
    for (const auto& application : liveApplications()) {
        EXPECT_TRUE(names.insert(application.name).second) << application.name << " is listed twice";
        EXPECT_EQ(&liveApplication(application.name), &application);
        const auto keymap = loadAppKeymap(application.keymap, {});
        ASSERT_TRUE(keymap) << application.keymap;
        EXPECT_FALSE(keymap->bundleIDs.empty()) << application.keymap << " names no @bundle";
        EXPECT_FALSE(keymap->root()->allNodes().empty()) << application.keymap;
    }
    EXPECT_FALSE(names.empty());
}

}  // namespace
}  // namespace velloquart::cli
