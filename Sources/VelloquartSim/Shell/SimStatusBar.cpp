#include "VelloquartSim/Shell/SimStatusBar.h"

#include <algorithm>
#include <array>

namespace velloquart::sim {

bool SimStatusItem::knowsSymbol(const std::string& name) {
    static const std::array<std::string, 2> known{"bolt.horizontal", "bolt.horizontal.fill"};
    return std::find(known.begin(), known.end(), name) != known.end();
}

SimStatusItem::~SimStatusItem() {
    if (bar_.item_ == this) bar_.item_ = nullptr;
}

void SimStatusItem::setSymbolImage(const std::string& symbolName, const std::string& accessibilityDescription) {
    image_ = knowsSymbol(symbolName) ? std::optional(symbolName) : std::nullopt;
    description_ = accessibilityDescription;
}

std::unique_ptr<StatusItem> SimStatusBar::makeStatusItem() {
    auto item = std::make_unique<SimStatusItem>(*this);
    item_ = item.get();
    return item;
}

}  // namespace velloquart::sim
