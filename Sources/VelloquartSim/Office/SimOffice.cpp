#include "VelloquartSim/Office/SimOffice.h"

#include "VelloquartSim/Office/SimElement.h"
#include "VelloquartSim/Office/ViewReader.h"

namespace velloquart::sim {

SimOffice::SimOffice(OfficeModel model, std::int32_t pid, VirtualClock& clock)
    : pid_(pid),
      clock_(clock),
      gate_(clock),
      log_(clock),
      behaviour_(std::move(model), log_,
                 [this](double delay, std::function<void()> reaction) { later(delay, std::move(reaction)); }),
      keyboard_(behaviour_, log_),
      server_(clock, gate_, mutex_, behaviour_, keyboard_,
              [this](SimNode::Ref node, SimTimeoutScope scope) { return handle(std::move(node), std::move(scope)); }) {}

void SimOffice::later(double delay, std::function<void()> reaction) {
    clock_.scheduleAfter(delay, [weak = weak_from_this(), reaction = std::move(reaction)] {
        const auto office = weak.lock();
        if (!office || office->gate_.hasQuit()) return;
        std::lock_guard lock(office->mutex_);
        reaction();
    });
}

AXElementRef SimOffice::handle(SimNode::Ref node, SimTimeoutScope scope) {
    // The handle speaks to the server and keeps the whole application alive.
    return std::make_shared<SimElement>(
        std::shared_ptr<OfficeServer>(shared_from_this(), &server_), std::move(node), std::move(scope));
}

void SimOffice::receive(const KeyEvent& event) {
    if (gate_.hasQuit()) return;
    std::lock_guard lock(mutex_);
    keyboard_.receive(event);
}

// --- What has happened

std::vector<std::string> SimOffice::commandLog() const {
    std::lock_guard lock(mutex_);
    return log_.lines();
}

std::vector<LoggedCommand> SimOffice::commandsFrom(std::size_t first) const {
    std::lock_guard lock(mutex_);
    return log_.from(first);
}

std::optional<std::string> SimOffice::selectedTab() const {
    std::lock_guard lock(mutex_);
    return behaviour_.selectedTab();
}

bool SimOffice::ribbonCollapsed() const {
    std::lock_guard lock(mutex_);
    return behaviour_.ribbonCollapsed();
}

std::size_t SimOffice::openPopupCount() const {
    std::lock_guard lock(mutex_);
    return behaviour_.surfaces().popupCount();
}

std::vector<std::string> SimOffice::openDialogs() const {
    std::lock_guard lock(mutex_);
    return behaviour_.surfaces().dialogTitles();
}

std::string SimOffice::cellMode() const {
    std::lock_guard lock(mutex_);
    return keyboard_.cellMode();
}

std::string SimOffice::activeCell() const {
    std::lock_guard lock(mutex_);
    return keyboard_.activeCell();
}

std::string SimOffice::cellText(const std::string& cell) const {
    std::lock_guard lock(mutex_);
    return keyboard_.cellText(cell);
}

std::string SimOffice::typedText() const {
    std::lock_guard lock(mutex_);
    return keyboard_.typedText();
}

OfficeView SimOffice::view() const {
    std::lock_guard lock(mutex_);
    return {behaviour_.model().bundleIdentifier, readView(*behaviour_.tree().application)};
}

// --- Timing and faults

void SimOffice::setTabSwitchDelay(double seconds) {
    std::lock_guard lock(mutex_);
    behaviour_.timing().tabSwitch = seconds;
}

void SimOffice::setPopupDelay(double seconds) {
    std::lock_guard lock(mutex_);
    behaviour_.timing().popupOpen = seconds;
}

void SimOffice::setDialogDelay(double seconds) {
    std::lock_guard lock(mutex_);
    behaviour_.timing().dialogOpen = seconds;
}

void SimOffice::setRelayoutAfterTabSwitch(std::optional<double> delay) {
    std::lock_guard lock(mutex_);
    behaviour_.setRelayoutAfterTabSwitch(delay);
}

void SimOffice::relayOutNow() {
    std::lock_guard lock(mutex_);
    behaviour_.relayOut();
}

void SimOffice::moveWindow(double dx, double dy) {
    std::lock_guard lock(mutex_);
    behaviour_.moveWindow(dx, dy);
}

void SimOffice::setEnabled(std::string_view path, bool enabled) {
    std::lock_guard lock(mutex_);
    behaviour_.setEnabled(path, enabled);
}

bool SimOffice::setCellMode(CellMode mode) {
    std::lock_guard lock(mutex_);
    return keyboard_.setCellMode(mode);
}

}  // namespace velloquart::sim
