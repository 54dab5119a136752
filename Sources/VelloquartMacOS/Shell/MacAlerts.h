#pragma once
// Modal alerts on AppKit (NSAlert). Main thread only.
#include "VelloquartApp/Platform/Alerts.h"

namespace velloquart::macos {

class MacAlerts final : public Alerts {
public:
    int runModal(const AlertContent& alert) override;
};

}  // namespace velloquart::macos
