// `velloquart simulate` must take any script: refuse it with an error naming the line, or run it on
// the simulated desktop to its end, the keyboard sessions as the application wires them. Seeds: the
// example sessions, e.g.
//   ScriptFuzzer -dict=Tests/Fuzz/ScriptFuzzer.dict NEW_DIR Examples/sessions
#include "VelloquartCore/Keymap/Keymap.h"
#include "VelloquartCore/Keymap/KeymapLoader.h"
#include "VelloquartCore/Local/FileSystemFolders.h"
#include "VelloquartSession/Script/SessionScript.h"
#include "VelloquartSession/SessionError.h"
#include "VelloquartSession/SessionSimulator.h"
#include "VelloquartSim/Office/ModelLoader.h"
#include "VelloquartSim/System/SimKeyboardLayout.h"

#include <cstdlib>
#include <map>
#include <ostream>
#include <string>

namespace {

using namespace velloquart;
using namespace velloquart::session;

// What every run starts from, read once: the built-in models and keymaps are never changed by a
// run (each run launches copies of the models), so reading them per input would only cost time.
struct Start {
    sim::SimKeyboardLayout layouts;
    ScriptContext context = SessionSimulator::scriptContext(layouts);
    sim::OfficeModel excel = sim::ModelLoader::excel();
    sim::OfficeModel powerPoint = sim::ModelLoader::powerPoint();
    std::map<std::string, Keymap::Ptr> keymaps;

    Start() {
        const FileSystemFolders folders = FileSystemFolders::forThisProgram();
        const auto locations = KeymapLoader::locate(folders);
        KeymapLoader::Locations builtIn;
        builtIn.builtIn = locations.builtIn;
        for (const auto* name : {"excel", "powerpoint"}) keymaps[name] = KeymapLoader::load(builtIn, name, folders);
        if (!keymaps["excel"] || !keymaps["powerpoint"]) std::abort();
    }
};

Start& start() {
    static Start shared;
    return shared;
}

// The transcript goes nowhere.
class Discard : public std::streambuf {
protected:
    int_type overflow(int_type c) override { return traits_type::not_eof(c); }
    std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto& shared = start();
    std::vector<ScriptLine> script;
    try {
        script = parseScript(std::string(reinterpret_cast<const char*>(data), size), shared.context);
    } catch (const SessionError& error) {
        if (!std::string_view(error.what()).starts_with("line ")) std::abort();
        return 0;
    }
    Discard discard;
    std::ostream out(&discard);
    SessionSimulator::Setup setup{shared.excel,
                                  shared.powerPoint,
                                  [&shared](const std::string& name) {
                                      const auto found = shared.keymaps.find(name);
                                      return found == shared.keymaps.end() ? nullptr : found->second;
                                  },
                                  std::nullopt,
                                  false,
                                  false};
    SessionSimulator simulator(std::move(setup), out);
    try {
        for (const auto& line : script) simulator.run(line);
    } catch (const SessionError& error) {
        // A line the desktop cannot do stops the run, and the error says which line it was.
        if (!std::string_view(error.what()).starts_with("line ")) std::abort();
    }
    return 0;
}
