// `velloquart try`: feed keys to a sequence engine and print what each one did.
#include "Command.h"
#include "KeymapSource.h"
#include "VelloquartCore/SequenceEngine/SequenceEngine.h"
#include "VelloquartCore/Text/Escaping.h"
#include "VelloquartCore/Text/Join.h"

#include <ostream>

namespace velloquart::cli {

std::string joinKeys(const std::vector<std::string>& keys) { return text::join(keys, " "); }

namespace {

// Feeds `keys` to a fresh sequence engine, one line per key ("<back>" goes back).
void printTypedKeys(std::ostream& out, const Keymap::Ptr& keymap, const std::vector<std::string>& keys) {
    SequenceEngine engine(keymap);
    for (const auto& key : keys) {
        if (key == "<back>") {
            out << "back " << (engine.back() ? "true" : "false") << '\n';
        } else {
            out << text::escapedForTerminal(engine.input(key).description()) << '\n';
        }
    }
}

}  // namespace

void addTryCommand(CLI::App& app, Runner& runner, std::ostream& out) {
    struct Options {
        KeymapChoice keymap;
        std::vector<std::string> keys;
    };
    auto options = std::make_shared<Options>();
    auto* command = app.add_subcommand("try", "Type keys into a keymap and print each outcome (<back> goes back)");
    options->keymap.addTo(*command, "--file");
    command->add_option("keys", options->keys, "Keys to type, one per argument")->required();
    command->callback([&runner, &out, options] {
        options->keymap.require("try", "--file");
        runner = [&out, options] {
            printTypedKeys(out, options->keymap.load(), options->keys);
            return 0;
        };
    });
}

}  // namespace velloquart::cli
