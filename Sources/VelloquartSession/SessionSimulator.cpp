#include "VelloquartSession/SessionSimulator.h"

#include "VelloquartApp/Shell/AppEntry.h"
#include "VelloquartCanvas/PangoTextMetrics.h"
#include "VelloquartCore/Keys/KeyVocabulary.h"
#include "VelloquartCore/Overloaded.h"
#include "VelloquartCore/Text/Utf8.h"
#include "VelloquartSession/SessionError.h"
#include "VelloquartSim/Geometry/SimGeometry.h"

#include <optional>
#include <stdexcept>
#include <utility>

namespace velloquart::session {
namespace {

// The tap's lines of a script line come before the work they cause: the work queue waits until
// every event of the line has been decided.
class Suspension {
public:
    // No queue once the application has quit: nothing to hold back.
    explicit Suspension(SerialQueue* queue) : queue_(queue) {
        if (queue_) queue_->suspend();
    }
    Suspension(const Suspension&) = delete;
    Suspension& operator=(const Suspension&) = delete;
    ~Suspension() {
        if (queue_) queue_->resume();
    }

private:
    SerialQueue* queue_;
};

std::string commandText(const KeyInterceptor::Command& command) {
    using Kind = KeyInterceptor::Command::Kind;
    if (command.kind() == Kind::key) return "key " + plain(command.character());
    if (command.kind() == Kind::late && command.stroke()) {
        const auto& stroke = *command.stroke();
        return "late " + comboText(stroke.keyCode, stroke.flags).value_or("code" + std::to_string(stroke.keyCode));
    }
    return command.description();
}

std::string postedText(const KeyEvent& event) {
    if (!event.unicodeString.empty()) return "post text " + inQuotes(text::fromUtf16(event.unicodeString));
    return "post " + comboText(event.keyCode, event.flags).value_or("code" + std::to_string(event.keyCode));
}

}  // namespace

ScriptContext SessionSimulator::scriptContext(sim::SimKeyboardLayout& layouts) {
    ScriptContext context;
    context.layoutExists = [&layouts](const std::string& name, const std::string& variant) {
        return layouts.select(name, variant);
    };
    for (const auto& [key, value] : AppDelegate::settingDefaults()) context.settingKeys.insert(key);
    for (const auto& entry : appEntries()) context.appNames.insert(entry.name);
    return context;
}

SessionSimulator::SessionSimulator(Setup setup, std::ostream& out)
    : metrics_(setup.pictures ? std::make_unique<PangoTextMetrics>() : nullptr),
      desk_(metrics_.get()),
      excel_(desk_.launch(std::move(setup.excel))),
      powerPoint_(desk_.launch(std::move(setup.powerPoint))),
      finder_(desk_.launchOther("com.apple.finder")),
      transcript_(out, setup.times ? &desk_.clock() : nullptr) {
    desk_.workspace().activate(finder_);
    desk_.accessibility().setTrusted(true);
    transcript_.watch(excel_);
    transcript_.watch(powerPoint_);
    desk_.keyPoster().setObserver([this](const sim::PostedKeyEvent& posted) {
        if (posted.event.keyDown) transcript_.add(postedText(posted.event));
    });
    desk_.panels().setObserver(
        [this](const sim::SimPanel& panel, sim::PanelEvent event) { overlayLines_.observe(panel, event); });
    AppDelegate::Options options;
    options.loadKeymap = std::move(setup.loadKeymap);
    options.makeWorkQueue = [this] { return workQueues_.make(); };
    options.filterCallbacks = [this](KeyInterceptor::Callbacks callbacks) { return recorded(std::move(callbacks)); };
    options.observeLastResult = [this](const std::string& result) { transcript_.add("last " + plain(result)); };
    options.makeCheatSheetWindow = [this](CheatSheet model) {
        auto window = std::make_unique<SimulatedCheatSheetWindow>(std::move(model));
        cheatSheet_ = window.get();
        return window;
    };
    app_ = std::make_unique<AppDelegate>(desk_.corePlatform(), desk_.appPlatform(), scripts_, std::move(options));
    overlayLines_.watch(&app_->overlay());
    if (setup.pictures) screenshots_.emplace(*setup.pictures, setup.everyStep);
}

KeyInterceptor::Callbacks SessionSimulator::recorded(KeyInterceptor::Callbacks callbacks) {
    callbacks.onCommand = [this, forward = std::move(callbacks.onCommand)](const KeyInterceptor::Command& command) {
        transcript_.add("command " + commandText(command));
        if (forward) forward(command);
    };
    callbacks.onChord = [this, forward = std::move(callbacks.onChord)](const std::string& combo) {
        transcript_.add("chord " + plain(combo));
        if (forward) forward(combo);
    };
    return callbacks;
}

void SessionSimulator::run(const ScriptLine& line) {
    // A sentence for the reader stands for itself.
    if (!std::holds_alternative<action::Say>(line.action)) transcript_.add("> " + plain(line.text));
    // The line's own failure comes first; a picture that cannot be written after it is the line's too.
    std::optional<SessionError> failed;
    try {
        perform(line.action);
    } catch (const SessionError& error) {
        failed = error;
    }
    try {
        settle(line.text);
    } catch (const SessionError& error) {
        if (!failed) failed = error;
    }
    if (failed) throw SessionError("line " + std::to_string(line.number) + ": " + failed->what());
}

void SessionSimulator::perform(const Action& action) {
    std::visit(Overloaded{
                   [&](const action::Front& front) {
                       const Suspension suspended(workQueues_.newest());
                       front_ = front.app;
                       if (front.app == App::excel) desk_.activate(excel_);
                       if (front.app == App::powerpoint) desk_.activate(powerPoint_);
                       if (front.app == App::finder) desk_.workspace().activate(finder_);
                   },
                   [&](const action::KeyEvent& event) {
                       const Suspension suspended(workQueues_.newest());
                       keyEvent(event.key, event.down, event.mods);
                   },
                   [&](const action::Hold& hold) {
                       const Suspension suspended(workQueues_.newest());
                       keyEvent(hold.key, true, 0);
                       desk_.clock().sleep(static_cast<double>(hold.ms) / 1000.0);
                       keyEvent(hold.key, false, 0);
                   },
                   [&](const action::Press& press) {
                       const Suspension suspended(workQueues_.newest());
                       this->press(press.key, press.mods);
                   },
                   [&](const action::Type& type) {
                       if (type.burst) {
                           const Suspension suspended(workQueues_.newest());
                           for (const auto& key : type.keys) this->press(key, 0);
                           return;
                       }
                       // A slow typist: each key's work is done, and written, before the next key.
                       for (const auto& key : type.keys) {
                           {
                               const Suspension suspended(workQueues_.newest());
                               this->press(key, 0);
                           }
                           settle("type " + keyName(key));
                       }
                   },
                   [&](const action::Click&) { click(); },
                   [&](const action::Wait& wait) { desk_.clock().sleep(static_cast<double>(wait.ms) / 1000.0); },
                   [&](const action::Layout& layout) {
                       if (layout.none) {
                           desk_.keyboardLayout().selectNoLayoutData();
                       } else if (!desk_.keyboardLayout().select(layout.name, layout.variant)) {
                           throw SessionError("no keyboard layout '" + plain(layout.name) + "'");
                       }
                   },
                   [&](const action::CellMode& cellMode) {
                       if (!frontOffice().setCellMode(cellMode.mode)) {
                           throw SessionError("the application in front shows no cell mode");
                       }
                   },
                   [&](const action::Fault& fault) {
                       auto& requests = frontOffice().requests();
                       switch (fault.kind) {
                           case action::Fault::Kind::hung: requests.setHung(true); break;
                           case action::Fault::Kind::slow:
                               requests.setLatency(static_cast<double>(fault.msPerRequest) / 1000.0);
                               break;
                           case action::Fault::Kind::ok:
                               requests.setHung(false);
                               requests.setLatency(0);
                               break;
                       }
                   },
                   [&](const action::Screens& screens) { desk_.screens().setFrames(screens.frames); },
                   [&](const action::Appearance& appearance) { desk_.appearance().setDark(appearance.dark); },
                   [&](const action::Shot& shot) {
                       if (screenshots_) screenshots_->shot(shot.name, scene());
                   },
                   [&](const action::Launch&) {
                       desk_.application().setActivationPolicy(Application::ActivationPolicy::accessory);
                       app_->applicationDidFinishLaunching();
                   },
                   [&](const action::Permission& permission) { desk_.accessibility().setTrusted(permission.granted); },
                   [&](const action::Set& set) { desk_.defaults().setBool(set.key, set.value); },
                   [&](const action::AlertAnswer& answer) { desk_.alerts().answerNextWith(answer.button); },
                   [&](const action::Menu&) { shellLines_.menu(clickStatusItem().openMenu()); },
                   [&](const action::Choose& choose) {
                       clickStatusItem();
                       const auto item = menuItem(choose.title);
                       if (!item.action) throw SessionError("the menu item '" + plain(item.title) + "' does nothing");
                       item.action(item);
                   },
                   [&](const action::LoginRefuses&) { desk_.loginItems().setRefuses(true); },
                   [&](const action::Say& say) {
                       transcript_.add("");
                       transcript_.add(plain(say.text));
                   },
                   [&](const action::Search& search) { this->search(search); },
               },
               action);
}

void SessionSimulator::search(const action::Search& search) {
    auto& model = cheatSheet().model();
    model.query = search.query;
    model.app = search.app;
    const auto rows = model.filtered();
    for (std::size_t i = 0; i < rows.size() && i < kSearchRowsShown; ++i) {
        const auto& row = rows[i];
        transcript_.add("row " + plain(row.keys) + " | " + plain(row.label) + " | " + plain(row.group) + " | " +
                        plain(row.app));
    }
    if (rows.size() > kSearchRowsShown) {
        transcript_.add("\u2026 " + std::to_string(rows.size() - kSearchRowsShown) + " more");
    }
    transcript_.add(plain(model.footer()));
}

sim::SimStatusItem& SessionSimulator::statusItem() {
    auto* item = desk_.statusBar().item();
    if (!item) throw SessionError(app_ ? "the application has no status item before launch" : "Velloquart has quit");
    return *item;
}

sim::SimStatusItem& SessionSimulator::clickStatusItem() {
    auto& item = statusItem();
    click();
    runQueues();
    return item;
}

MenuItem SessionSimulator::menuItem(const std::string& title) {
    for (const auto& each : statusItem().openMenu()) {
        std::string plainTitle = each.title;
        if (plainTitle.ends_with("\u2026")) plainTitle.resize(plainTitle.size() - std::string("\u2026").size());
        if (plainTitle.starts_with("\u26A0\uFE0E ")) plainTitle.erase(0, std::string("\u26A0\uFE0E ").size());
        if (!each.separator && (each.title == title || plainTitle == title)) return each;
    }
    throw SessionError("no menu item '" + plain(title) + "'");
}

SimulatedCheatSheetWindow& SessionSimulator::cheatSheet() {
    if (!app_) throw SessionError("Velloquart has quit");
    if (!cheatSheet_) throw SessionError("the shortcut window is not open (choose Shortcut search & cheat sheet)");
    return *cheatSheet_;
}

void SessionSimulator::runQueues() {
    do {
        workQueues_.waitUntilIdle();
    } while (desk_.mainQueue().pump() > 0);
}

void SessionSimulator::settle(const std::string& step) {
    runQueues();
    shellLines_.look();
    if (app_ && desk_.application().terminated()) {
        // As the process ending: its tap, its status item, its panels and its threads go with it.
        overlayLines_.watch(nullptr);
        app_.reset();
        cheatSheet_ = nullptr;
    }
    transcript_.flush();
    if (screenshots_) screenshots_->afterStep(step, scene());
}

Scene SessionSimulator::scene() {
    const auto screens = desk_.screens().screens();
    Scene scene;
    scene.primaryScreen = screens.empty()
                              ? Size{sim::geometry::kPrimaryScreen.width, sim::geometry::kPrimaryScreen.height}
                              : screens.front().frame.size();
    if (front_ == App::excel) scene.front = excel_.view();
    if (front_ == App::powerpoint) scene.front = powerPoint_.view();
    for (const auto* panel : desk_.panels().panels()) scene.panels.push_back(panel);
    return scene;
}

void SessionSimulator::keyEvent(const Key& key, bool down, std::uint64_t mods) {
    if (key.isModifier()) {
        if (down) {
            held_[key.code] = key.modifierFlag;
        } else {
            held_.erase(key.code);
        }
        const std::uint64_t flags = heldFlags() | mods;
        post({kEventFlagsChanged, key.code, flags, 0}, "flags " + keyName(key) + " " + modifiersText(flags));
        return;
    }
    const std::uint64_t flags = heldFlags() | mods;
    post({down ? kEventKeyDown : kEventKeyUp, key.code, flags, 0},
         std::string(down ? "down " : "up ") + keyName(key) + " " + modifiersText(flags));
}

void SessionSimulator::click() {
    const Suspension suspended(workQueues_.newest());
    const std::uint64_t flags = heldFlags();
    post({kEventLeftMouseDown, 0, flags, 0}, "click left " + modifiersText(flags));
}

void SessionSimulator::press(const Key& key, std::uint64_t mods) {
    keyEvent(key, true, mods);
    keyEvent(key, false, mods);
}

void SessionSimulator::post(const TapEvent& event, const std::string& description) {
    const auto place = transcript_.reserve();
    const TapDecision decision = desk_.eventTap().post(event);
    transcript_.fill(place, "event " + description + " -> " + (decision == TapDecision::pass ? "pass" : "swallow"));
}

std::uint64_t SessionSimulator::heldFlags() const {
    std::uint64_t flags = 0;
    for (const auto& [code, flag] : held_) flags |= flag;
    return flags;
}

sim::SimOffice& SessionSimulator::frontOffice() {
    if (front_ == App::excel) return excel_;
    if (front_ == App::powerpoint) return powerPoint_;
    // The script's parser lets no line that needs an Office application run with Finder in front.
    throw std::logic_error("no simulated application in front");
}

}  // namespace velloquart::session
