// What a whole KeyTip session costs Excel, next to the same entry performed outright: the Option tap,
// then H, O and I typed slowly with badges on (the tab, the popup and the HUD with its anchors after
// each key), in accessibility requests and virtual time at 1 ms per request.
//
// BM_KeyCosts breaks such sessions down key by key at 1, 5 and 10 ms per request. Its counters are
// named KEY.QUANTITY: KEY is "tap" for the Option tap (tap1 and tap2 for two in a row), "cancel",
// the letter typed, "HOI" for the entry performed outright, "question1" and "question2" for two
// cell-mode questions in a row from the tap's one probe; QUANTITY is
//   requests        accessibility requests made for that key
//   ms_to_show      virtual ms from the key's command to the HUD's show
//   ms_to_badges    … to the first show whose items carry frames
//   ms_to_command   … to the command Office performs
//   ms              (questions) virtual ms the tap thread spent on it
//   answer_right    (questions) 1 when the answer is right: Excel is in Edit mode, so no chords
// A quantity that does not happen for a key (no show after I, no command after H) is left out.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "VelloquartApp/KeyInterceptor/CellModeProbe.h"
#include "VelloquartApp/KeyTipController/KeyTipController.h"
#include "VelloquartCore/Executor/Executor.h"
#include "VelloquartCore/Keymap/KeymapLoader.h"
#include "VelloquartCore/Local/FileSystemFolders.h"
#include "VelloquartSim/Office/ModelLoader.h"
#include "VelloquartSim/System/SimDesktop.h"
#include "VelloquartSim/System/SimScriptRunner.h"
#include "VelloquartSim/Time/SimSerialQueue.h"

namespace {

using namespace velloquart;

const char* const kHoiCommand = "Home > Format > AutoFit Column Width";

Keymap::Ptr excelKeymap() {
    return KeymapLoader::bundled(
        "excel",
        FileSystemFolders(std::nullopt, std::nullopt, FileSystemFolders::forThisProgram().developmentKeymapFolder()));
}

class QuietOverlay final : public Overlay {
public:
    void show(std::vector<std::string>, std::string, std::vector<Item>, std::optional<AXRect>, bool) override {}
    void hide() override {}
    void nudge() override {}
    void flash(std::string, std::vector<std::string>) override {}
    void toast(std::string, std::string) override {}
};

void runSession(benchmark::State& state, bool session) {
    const auto keymap = excelKeymap();
    const auto model = sim::ModelLoader::excel();
    double virtualMs = 0;
    double requests = 0;
    for (auto _ : state) {
        sim::SimDesktop desk;
        auto& office = desk.launch(model);
        desk.activate(office);
        office.requests().setLatency(0.001);
        sim::SimScriptRunner scripts;
        QuietOverlay overlay;
        const double start = desk.clock().now();
        if (session) {
            auto queue = std::make_unique<sim::SimSerialQueue>("Velloquart.work");
            auto* work = queue.get();
            KeyTipController controller(desk.corePlatform(), std::move(queue), overlay, scripts);
            controller.setApps({{model.bundleIdentifier, {model.bundleIdentifier, keymap}}});
            controller.handle(KeyInterceptor::Command::start());
            work->waitUntilIdle();
            for (const char* key : {"H", "O", "I"}) {
                controller.handle(KeyInterceptor::Command::key(key));
                work->waitUntilIdle();
            }
        } else {
            CycleState cycles;
            Executor executor(
                OfficeHost(desk.corePlatform(), office.pid(), model.bundleIdentifier), scripts, keymap->unsafe, cycles);
            (void)executor.run(*keymap->node({"H", "O", "I"}));
        }
        virtualMs += (desk.clock().now() - start) * 1000.0;
        requests += static_cast<double>(office.requests().total());
        if (office.commandLog().size() != 1) state.SkipWithError("H O I did not run once");
    }
    state.counters["requests"] = benchmark::Counter(requests, benchmark::Counter::kAvgIterations);
    state.counters["virtual_ms"] = benchmark::Counter(virtualMs, benchmark::Counter::kAvgIterations);
}

void BM_SlowSessionHoi(benchmark::State& state) { runSession(state, true); }
void BM_HoiPerformedOutright(benchmark::State& state) { runSession(state, false); }
BENCHMARK(BM_SlowSessionHoi)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HoiPerformedOutright)->Unit(benchmark::kMillisecond);

// --- Key by key

// Virtual milliseconds, to the clock's microsecond, so that seconds' rounding does not show.
double msBetween(double from, double to) { return std::round((to - from) * 1e6) / 1000.0; }

// Which key's work is running: each command handed to the controller is a key, and the work it
// queues, and whatever that work queues in turn, is that key's.
class KeyMeter {
public:
    KeyMeter(sim::SimDesktop& desk, const sim::SimOffice& office) : desk_(desk), office_(office) {}

    // Everything from now on, off the work queue, is for this key.
    int beginKey(const std::string& name) {
        const std::lock_guard lock(mutex_);
        keys_.push_back({name, desk_.clock().now(), 0, {}, {}});
        handing_ = static_cast<int>(keys_.size()) - 1;
        return handing_;
    }
    // The key whose work the calling thread does.
    int keyAtWork() const { return workingFor_ >= 0 ? workingFor_ : handing_.load(); }

    // Runs `work` for `key`, counting its requests and the commands Office performs meanwhile.
    void measure(int key, const std::function<void()>& work) {
        const int outer = workingFor_;
        workingFor_ = key;
        const std::size_t requests = office_.requests().total();
        const std::size_t commands = office_.commandLog().size();
        work();
        const std::size_t requestsAfter = office_.requests().total();
        const auto performed = office_.commandsFrom(commands);
        workingFor_ = outer;
        const std::lock_guard lock(mutex_);
        auto& cost = keys_.at(static_cast<std::size_t>(key));
        cost.requests += requestsAfter - requests;
        cost.commands.insert(cost.commands.end(), performed.begin(), performed.end());
    }

    // A show of the HUD, for the key at work.
    void shown(bool withFrames) {
        const int key = keyAtWork();
        const double now = desk_.clock().now();
        const std::lock_guard lock(mutex_);
        keys_.at(static_cast<std::size_t>(key)).shows.push_back({now, withFrames});
    }

    // KEY.QUANTITY for each key so far.
    std::map<std::string, double> counters() const {
        const std::lock_guard lock(mutex_);
        std::map<std::string, double> out;
        for (const auto& key : keys_) {
            const auto since = [&](double at) { return msBetween(key.handed, at); };
            out[key.name + ".requests"] = static_cast<double>(key.requests);
            if (!key.shows.empty()) out[key.name + ".ms_to_show"] = since(key.shows.front().at);
            for (const auto& show : key.shows) {
                if (!show.withFrames) continue;
                out[key.name + ".ms_to_badges"] = since(show.at);
                break;
            }
            if (!key.commands.empty()) out[key.name + ".ms_to_command"] = since(key.commands.front().at);
        }
        return out;
    }

    std::size_t commandsPerformed(const std::string& line) const {
        const std::lock_guard lock(mutex_);
        std::size_t count = 0;
        for (const auto& key : keys_) {
            for (const auto& command : key.commands) count += command.line == line ? 1 : 0;
        }
        return count;
    }

private:
    struct Show {
        double at;
        bool withFrames;
    };
    struct Key {
        std::string name;
        double handed;  // virtual time of its command
        std::size_t requests;
        std::vector<Show> shows;
        std::vector<sim::LoggedCommand> commands;
    };

    sim::SimDesktop& desk_;
    const sim::SimOffice& office_;
    mutable std::mutex mutex_;
    std::vector<Key> keys_;
    std::atomic<int> handing_{-1};
    static thread_local int workingFor_;
};

thread_local int KeyMeter::workingFor_ = -1;

// The controller's work queue, each item measured for the key that queued it.
class MeteredQueue final : public SerialQueue {
public:
    explicit MeteredQueue(KeyMeter& meter) : meter_(meter) {}

    void async(Work work) override {
        queue_.async([this, key = meter_.keyAtWork(), work = std::move(work)] { meter_.measure(key, work); });
    }
    void suspend() override { queue_.suspend(); }
    void resume() override { queue_.resume(); }
    void waitUntilIdle() { queue_.waitUntilIdle(); }

private:
    KeyMeter& meter_;
    sim::SimSerialQueue queue_{"Velloquart.work"};
};

// Tells the meter when the HUD is shown and whether any badge has a frame.
class RecordingOverlay final : public Overlay {
public:
    explicit RecordingOverlay(KeyMeter& meter) : meter_(meter) {}

    void show(std::vector<std::string>, std::string, std::vector<Item> items, std::optional<AXRect>, bool) override {
        meter_.shown(std::any_of(items.begin(), items.end(), [](const Item& item) { return item.frame.has_value(); }));
    }
    void hide() override {}
    void nudge() override {}
    void flash(std::string, std::vector<std::string>) override {}
    void toast(std::string, std::string) override {}

private:
    KeyMeter& meter_;
};

// A fresh desk with Excel in front, each request taking `msPerRequest`, and the controller on it.
class KeyRun {
public:
    KeyRun(const Keymap::Ptr& keymap, std::int64_t msPerRequest)
        : model_(sim::ModelLoader::excel()),
          office_(desk_.launch(model_)),
          meter_(desk_, office_),
          overlay_(meter_),
          controller_(desk_.corePlatform(), makeQueue(), overlay_, scripts_) {
        desk_.activate(office_);
        office_.requests().setLatency(static_cast<double>(msPerRequest) / 1000.0);
        controller_.setApps({{model_.bundleIdentifier, {model_.bundleIdentifier, keymap}}});
    }

    // The command, handed as the tap thread does, and its work done.
    void waitFor(const std::string& name, const KeyInterceptor::Command& command) {
        handOver(name, command);
        queue_->waitUntilIdle();
    }
    // The commands handed one after another before the work queue takes the first.
    void typeAhead(const std::vector<std::pair<std::string, KeyInterceptor::Command>>& commands) {
        queue_->suspend();
        for (const auto& [name, command] : commands) handOver(name, command);
        queue_->resume();
        queue_->waitUntilIdle();
    }
    // The entry performed outright by an executor of its own, as one key.
    void performOutright(const std::string& name, const KeyNode& entry, const Keymap& keymap) {
        CycleState cycles;
        Executor executor(
            OfficeHost(desk_.corePlatform(), office_.pid(), model_.bundleIdentifier), scripts_, keymap.unsafe, cycles);
        meter_.measure(meter_.beginKey(name), [&] { (void)executor.run(entry); });
    }
    // The cell-mode question asked twice on the tap thread by one probe, with Excel in Edit mode: the
    // first finds the status bar's mode field, the second reads the field it kept. For each, its
    // requests, its time and whether its answer is right.
    std::map<std::string, double> cellModeQuestions() {
        office_.setCellMode(sim::CellEditor::Mode::edit);
        CellModeProbe probe(desk_.corePlatform());
        std::map<std::string, double> counters;
        for (const std::string question : {"question1", "question2"}) {
            const double start = desk_.clock().now();
            const std::size_t requests = office_.requests().total();
            // The tap's question whether Option+letter is free for KeyTips, which Excel answers by its cell mode.
            const bool allowed = probe.keysAreFree(*desk_.workspace().frontmostApplication());
            counters[question + ".requests"] = static_cast<double>(office_.requests().total() - requests);
            counters[question + ".ms"] = msBetween(start, desk_.clock().now());
            counters[question + ".answer_right"] = allowed ? 0.0 : 1.0;
        }
        return counters;
    }
    // The ribbon shows this tab before anything is measured; false when it does not.
    bool startOnTab(const std::string& tab) {
        (void)OfficeHost(desk_.corePlatform(), office_.pid(), model_.bundleIdentifier).selectTab(tab);
        return office_.selectedTab() == tab;
    }

    const KeyMeter& meter() const { return meter_; }

private:
    std::unique_ptr<SerialQueue> makeQueue() {
        auto queue = std::make_unique<MeteredQueue>(meter_);
        queue_ = queue.get();
        return queue;
    }
    void handOver(const std::string& name, const KeyInterceptor::Command& command) {
        meter_.beginKey(name);
        controller_.handle(command);
    }

    sim::OfficeModel model_;
    sim::SimDesktop desk_;
    sim::SimOffice& office_;
    sim::SimScriptRunner scripts_;
    KeyMeter meter_;
    RecordingOverlay overlay_;
    MeteredQueue* queue_ = nullptr;  // the controller's
    KeyTipController controller_;    // last: it and its queue go before what their work uses
};

using Command = KeyInterceptor::Command;

enum class Scenario { slowFromHome, slowFromInsert, typedAhead, outright, twoTaps, cellMode };

// Runs the scenario once; its counters, or the reason it went wrong.
std::map<std::string, double> runScenario(Scenario scenario, const Keymap::Ptr& keymap, std::int64_t msPerRequest,
                                          std::string& wrong) {
    KeyRun run(keymap, msPerRequest);
    std::size_t entries = 0;  // how often H O I must have run
    switch (scenario) {
        case Scenario::slowFromInsert:
            if (!run.startOnTab("Insert")) {
                wrong = "the Insert tab did not show";
                return {};
            }
            [[fallthrough]];
        case Scenario::slowFromHome:
            run.waitFor("tap", Command::start());
            for (const char* key : {"H", "O", "I"}) run.waitFor(key, Command::key(key));
            entries = 1;
            break;
        case Scenario::typedAhead:
            run.typeAhead({{"tap", Command::start()},
                           {"H", Command::key("H")},
                           {"O", Command::key("O")},
                           {"I", Command::key("I")}});
            entries = 1;
            break;
        case Scenario::outright:
            run.performOutright("HOI", *keymap->node({"H", "O", "I"}), *keymap);
            entries = 1;
            break;
        case Scenario::twoTaps:
            run.waitFor("tap1", Command::start());
            run.waitFor("cancel", Command::cancel());
            run.waitFor("tap2", Command::start());
            break;
        case Scenario::cellMode: return run.cellModeQuestions();
    }
    if (run.meter().commandsPerformed(kHoiCommand) != entries) wrong = "H O I did not run as often as typed";
    return run.meter().counters();
}

void BM_KeyCosts(benchmark::State& state, Scenario scenario) {
    const auto keymap = excelKeymap();
    std::map<std::string, double> sums;
    std::set<std::string> names;
    std::string wrong;
    for (auto _ : state) {
        const auto counters = runScenario(scenario, keymap, state.range(0), wrong);
        std::set<std::string> these;
        for (const auto& [name, value] : counters) {
            sums[name] += value;
            these.insert(name);
        }
        // Averages mean something only when every run went the same way.
        if (names.empty()) names = these;
        if (wrong.empty() && these != names) wrong = "a run showed or performed different things from the first";
        if (!wrong.empty()) break;
    }
    if (!wrong.empty()) {
        state.SkipWithError(wrong.c_str());
        return;
    }
    for (const auto& [name, sum] : sums)
        state.counters[name] = benchmark::Counter(sum, benchmark::Counter::kAvgIterations);
}

void perRequestMs(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgName("ms_per_request")->Arg(1)->Arg(5)->Arg(10)->Unit(benchmark::kMillisecond);
}

// The scenarios: the slow session on Home and from the Insert tab (H switches tabs), the same keys
// typed ahead, the entry performed outright, two Option taps in one window, the tap's cell-mode
// question asked twice.
BENCHMARK_CAPTURE(BM_KeyCosts, slow_from_home, Scenario::slowFromHome)->Apply(perRequestMs);
BENCHMARK_CAPTURE(BM_KeyCosts, slow_from_insert, Scenario::slowFromInsert)->Apply(perRequestMs);
BENCHMARK_CAPTURE(BM_KeyCosts, typed_ahead, Scenario::typedAhead)->Apply(perRequestMs);
BENCHMARK_CAPTURE(BM_KeyCosts, hoi_outright, Scenario::outright)->Apply(perRequestMs);
BENCHMARK_CAPTURE(BM_KeyCosts, two_option_taps, Scenario::twoTaps)->Apply(perRequestMs);
BENCHMARK_CAPTURE(BM_KeyCosts, cell_mode_question, Scenario::cellMode)->Apply(perRequestMs);

}  // namespace
