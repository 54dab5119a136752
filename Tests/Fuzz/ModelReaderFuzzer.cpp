// ModelParser::parse must take any text: refuse it with a ModelError, or return a model that builds,
// behaves when its elements are pressed, opened and typed into, and tears down. Seeds: the test
// models in corpus-models and the built-in ones, e.g.
//   ModelReaderFuzzer -dict=Tests/Fuzz/ModelReaderFuzzer.dict NEW_DIR Tests/Fuzz/corpus-models
//   Sources/VelloquartSim/Apps
#include "VelloquartCore/Keys/KeyCombo.h"
#include "VelloquartSim/Office/ModelError.h"
#include "VelloquartSim/Office/ModelParser.h"
#include "VelloquartSim/Office/ModelReader.h"
#include "VelloquartSim/System/SimDesktop.h"

#include <deque>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace {

using namespace velloquart;
using namespace velloquart::sim;

// Enough to reach popups, dialogs and fields of a small model while each input stays quick.
constexpr std::size_t kMaxElements = 300;

std::uint16_t code(std::string_view name) { return KeyCombo::codes().find(name)->second; }

void post(SimDesktop& desk, std::int32_t pid, std::uint16_t keyCode, const std::u16string& text,
          std::uint64_t flags = 0) {
    for (const bool down : {true, false}) {
        if (auto event = desk.keyPoster().createKeyEvent(keyCode, down)) {
            event->unicodeString = text;
            event->flags = flags;
            desk.keyPoster().postToPid(pid, *event);
        }
    }
}

// Every action of every element reached breadth-first, each followed by whatever it makes happen;
// the walk starts over from the application to reach popup windows and dialogs opened meanwhile.
void exercise(SimDesktop& desk, const SimOffice& office) {
    const std::int32_t pid = office.pid();
    const double everyDelay = static_cast<double>(ModelReader::kMaxDelayMs) / 1000;
    const auto application = desk.accessibility().createApplication(pid);
    std::deque<AXElementRef> queue;
    for (std::size_t seen = 0; seen < kMaxElements; ++seen) {
        if (queue.empty()) queue.push_back(application);
        const auto element = queue.front();
        queue.pop_front();
        for (const auto& action : element->copyActionNames().names) element->performAction(action);
        for (const auto& shortcut : office.model().shortcuts) post(desk, pid, shortcut.keyCode, u"", shortcut.flags);
        desk.clock().sleep(everyDelay);
        if (element->setAttributeValue("AXFocused", true) == AXStatus::success) {
            element->setAttributeValue("AXSelectedTextRange", AXRange{0, 1});
            post(desk, pid, 0, u"x\U0001F600");
            post(desk, pid, code("return"), u"");
        }
        const auto children = element->copyAttributeValue("AXChildren");
        if (const auto* list = children.value ? std::get_if<std::vector<AXElementRef>>(&*children.value) : nullptr) {
            queue.insert(queue.end(), list->begin(), list->end());
        }
    }
    for (const auto* key : {"f2", "tab", "esc", "esc", "esc"}) post(desk, pid, code(key), u"");
    post(desk, pid, 0, u"7");
    post(desk, pid, code("return"), u"");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::optional<OfficeModel> model;
    try {
        model = ModelParser::parse(std::string(reinterpret_cast<const char*>(data), size), "fuzz.json");
    } catch (const ModelError&) {
        return 0;
    }
    SimDesktop desk;
    exercise(desk, desk.launch(std::move(*model)));
    return 0;
}
