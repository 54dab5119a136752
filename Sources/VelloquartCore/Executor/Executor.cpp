// Performing one step of each kind.
#include "VelloquartCore/Executor/Executor.h"

#include "VelloquartCore/AXKit/Normalize.h"
#include "VelloquartCore/AXKit/Timing.h"
#include "VelloquartCore/Keys/KeyCombo.h"
#include "VelloquartCore/OfficeHost/ExecError.h"
#include "VelloquartCore/Overloaded.h"
#include "VelloquartCore/Text/Utf8.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

namespace velloquart {
namespace {

// The longest one script may run. A script waits on Office at each command it sends, and a hung Office
// would otherwise hold the entry, and every key typed after it, for the entry's whole time.
constexpr std::chrono::milliseconds kScriptLimit{10'000};

// A script's limit: its own, or the time left until the deadline when that is shorter. Rounded up, so
// that a script which takes all of it ends the entry's time rather than a moment before.
std::chrono::milliseconds scriptLimit(const Clock& clock, double deadline) {
    const double leftMs = std::ceil((deadline - clock.now()) * 1000.0);
    const auto limitMs = static_cast<double>(kScriptLimit.count());
    return std::chrono::milliseconds(static_cast<std::int64_t>(std::clamp(leftMs, 0.0, limitMs)));
}

}  // namespace

Executor::Executor(OfficeHost host, ScriptRunner& scripts, std::set<UnsafeControl> unsafe, CycleState& cycles)
    : host_(std::move(host)), scripts_(scripts), unsafe_(std::move(unsafe)), cycles_(cycles) {}

void Executor::perform(const Step& step) { performBy(step, std::numeric_limits<double>::infinity()); }

void Executor::performBy(const Step& step, double deadline) {
    std::visit(Overloaded{
                   [&](const Step::Ribbon& s) { reach(s.refs, !dryRun, false); },
                   [&](const Step::Menu& s) { menu(s.items); },
                   [&](const Step::Keys& s) {
                       // A dry run posts nothing, but a combination that cannot be posted is a fault to report.
                       if (!dryRun) {
                           host_.postKeys(s.combo);
                       } else if (!KeyCombo::parse(s.combo)) {
                           throw ExecError::badKeys(s.combo);
                       }
                   },
                   [&](const Step::Choose& s) {
                       if (!dryRun) choose(s.ref);
                   },
                   [&](const Step::Press& s) {
                       if (!dryRun) choose(ControlRef{s.name, "AXButton", 1, false});
                   },
                   [&](const Step::WaitFor& s) {
                       if (!dryRun) waitFor(s.name, s.timeoutMs, deadline);
                   },
                   [&](const Step::Script& s) {
                       if (dryRun) return;
                       const auto limit = scriptLimit(host_.clock(), deadline);
                       if (auto error = scripts_.run(s.source, limit)) throw ExecError::script(*error);
                   },
                   [&](const Step::Qat& s) { quickAccess(s.position); },
                   [&](const Step::Open& s) {
                       reach(s.refs, false, true);
                       if (dryRun) closeStrayPopups();
                   },
                   [&](const Step::Focus& s) { focus(s.refs); },
                   [&](const Step::Cycle&) {},
                   [&](const Step::Type& s) {
                       if (!dryRun) host_.typeText(s.text);
                   },
               },
               step.value);
}

AXNode Executor::dialogContainer(const std::string& name) {
    // The container search is the host's idea of the front dialog, asked until one appears; the
    // poll's last attempt after the deadline is the final word.
    const auto container = poll(host_.clock(), kDialogWaitMs, kPollIntervalMs, [&] { return host_.frontDialog(); });
    if (!container) throw ExecError::dialogNotFound(name);
    return *container;
}

std::optional<AXSnap> Executor::searchItem(const ControlRef& ref, const AXNode& container, std::uint32_t waitMs) {
    // A fresh snapshot every time: the popup may still be filling in.
    return poll(host_.clock(), waitMs, kPollIntervalMs, [&] { return host_.itemSnap(ref, container); });
}

void Executor::choose(const ControlRef& ref) {
    const AXNode container = dialogContainer(ref.name);
    const auto item = searchItem(ref, container, kDialogItemWaitMs);
    if (!item) throw ExecError::itemNotFound(ref.name, container.title());
    (void)host_.press(item->node);
}

void Executor::menu(const std::vector<std::string>& titles) {
    const auto item = host_.menuItem(titles);
    if (!item) throw ExecError::menuNotFound(titles);
    if (dryRun) return;
    if (!item->enabled()) throw ExecError::disabled(titles.empty() ? std::string() : titles.back());
    (void)host_.press(*item);
}

void Executor::waitFor(const std::string& title, std::int64_t timeoutMs, double deadline) {
    const std::string wanted = normalize(title);
    const double leftMs = (deadline - host_.clock().now()) * 1000.0;
    const auto timeout =
        static_cast<std::uint32_t>(std::clamp(std::min(static_cast<double>(timeoutMs), leftMs), 0.0, 4294967.0));
    const bool appeared = poll(host_.clock(), timeout, kPollIntervalMs, [&]() -> std::optional<bool> {
                              const auto window = host_.focusedWindow();
                              if (window && normalize(window->title()).find(wanted) != std::string::npos) return true;
                              return std::nullopt;
                          }).has_value();
    if (!appeared) throw ExecError::dialogNotFound(title);
}

void Executor::quickAccess(std::int64_t position) {
    const auto buttons = host_.quickAccessButtons(host_.requireMainWindow());
    if (!buttons) throw ExecError::noRibbon();
    if (position < 1 || position > static_cast<std::int64_t>(buttons->size())) {
        throw ExecError::itemNotFound("Quick Access position " + std::to_string(position), "Quick Access Toolbar");
    }
    if (!dryRun) (void)host_.press((*buttons)[static_cast<std::size_t>(position - 1)].node);
}

void Executor::focus(const std::vector<ControlRef>& path) {
    const AXNode field = reach(path, false, false);
    if (dryRun) return;
    host_.setAttribute(field, "AXFocused", true);
    if (const auto text = field.stringValue()) {
        host_.setAttribute(
            field, "AXSelectedTextRange", AXRange{0, static_cast<std::int64_t>(text::utf16Length(*text))});
    }
}

}  // namespace velloquart
