#pragma once
// What the live tests of the host and of the tool share: an OfficeHost on the live Calc of `make
// test-live`, over the AT-SPI seams and the real clock; skipped where no live Calc runs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <utility>

#include "VelloquartAtspi/AtspiSystem.h"
#include "VelloquartAtspi/AtspiWorkspace.h"
#include "VelloquartAtspi/XTestKeyPoster.h"
#include "VelloquartCore/Local/SteadyClock.h"
#include "VelloquartCore/OfficeHost/OfficeHost.h"

namespace velloquart::atspi {

class LiveCalcHost : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("VELLOQUART_CALC_PID")) GTEST_SKIP() << "no live Calc: run `make test-live`";
        auto found = OfficeHost::forBundle(platform, "soffice");
        ASSERT_TRUE(found) << "no application named soffice among the running ones";
        host.emplace(std::move(*found));
        (void)host->checkRemembered();
    }

    AtspiSystem ax;
    AtspiWorkspace workspace;
    XTestKeyPoster keys;
    SteadyClock clock;
    CorePlatform platform{ax, workspace, keys, clock};
    std::optional<OfficeHost> host;
};

}  // namespace velloquart::atspi
