#include "VelloquartCore/Keymap/Step.h"

#include "VelloquartCore/Text/Join.h"
#include "VelloquartCore/Text/Utf8.h"

namespace velloquart {
namespace {

std::string joinRefs(const std::vector<ControlRef>& refs) {
    return text::join(refs, " > ", [](const ControlRef& ref) { return ref.description(); });
}

struct Describe {
    std::string operator()(const Step::Ribbon& s) const { return "ribbon " + joinRefs(s.refs); }
    std::string operator()(const Step::Menu& s) const { return "menu " + text::join(s.items, " > "); }
    std::string operator()(const Step::Keys& s) const { return "keys " + s.combo; }
    std::string operator()(const Step::Choose& s) const { return "choose " + s.ref.description(); }
    std::string operator()(const Step::Press& s) const { return "press " + s.name; }
    std::string operator()(const Step::WaitFor& s) const {
        return "wait " + s.name + " " + std::to_string(s.timeoutMs);
    }
    std::string operator()(const Step::Script& s) const { return "script " + text::characterPrefix(s.source, 40); }
    std::string operator()(const Step::Qat& s) const { return "qat " + std::to_string(s.position); }
    std::string operator()(const Step::Open& s) const { return "open " + joinRefs(s.refs); }
    std::string operator()(const Step::Focus& s) const { return "focus " + joinRefs(s.refs); }
    std::string operator()(const Step::Cycle& s) const { return "cycle " + s.id; }
    std::string operator()(const Step::Type& s) const { return "type " + s.text; }
};

}  // namespace

std::string Step::description() const { return std::visit(Describe{}, value); }

std::string describe(const Alternative& steps) {
    return text::join(steps, " ; ", [](const Step& step) { return step.description(); });
}

}  // namespace velloquart
