// `velloquart show`: a keymap as JSON or as an indented tree.
#include "Command.h"
#include "KeymapJson.h"
#include "KeymapSource.h"
#include "VelloquartCore/Text/Escaping.h"
#include "VelloquartCore/Text/Join.h"

#include <ostream>

namespace velloquart::cli {
namespace {

std::string describeAlternatives(const std::vector<Alternative>& alternatives) {
    return text::join(alternatives, " | ", [](const Alternative& steps) { return describe(steps); });
}

void printNode(std::ostream& out, const KeyNode& node, int depth) {
    std::string line = std::string(static_cast<std::size_t>(depth) * 2, ' ') + node.key() + "  " + node.label;
    if (node.sticky) line += "  (sticky)";
    if (!node.alternatives.empty())
        line += "  " + std::string(node.isLeaf() ? "= " : "> ") + describeAlternatives(node.alternatives);
    out << text::escapedForTerminal(line) << '\n';
}

void printTree(std::ostream& out, const Keymap& keymap) {
    out << text::escapedForTerminal(keymap.displayName() + " (" + keymap.appName() + ")") << '\n';
    // Depth-first without recursion; the depth is bounded by the longest sequence a keymap may hold.
    std::vector<std::pair<KeyNode::Ptr, int>> pending;
    const auto pushChildren = [&](const KeyNode& node, int depth) {
        const auto children = node.orderedChildren();
        for (auto child = children.rbegin(); child != children.rend(); ++child) pending.emplace_back(*child, depth);
    };
    pushChildren(*keymap.root(), 1);
    while (!pending.empty()) {
        const auto [node, depth] = std::move(pending.back());
        pending.pop_back();
        printNode(out, *node, depth);
        pushChildren(*node, depth + 1);
    }
    if (!keymap.chords.empty()) out << "Chords\n";
    for (const auto& [combo, node] : keymap.chords) {
        out << text::escapedForTerminal("  " + combo + "  " + node->label + "  = " +
                                        describeAlternatives(node->alternatives))
            << '\n';
    }
    if (!keymap.issues.empty()) out << "Issues\n";
    for (const auto& issue : keymap.issues) out << "  " << text::escapedForTerminal(issue.description()) << '\n';
}

}  // namespace

void addShowCommand(CLI::App& app, Runner& runner, std::ostream& out) {
    struct Options {
        std::optional<std::string> file, name, app;
        bool json = false;
        bool trusted = false;
        FolderOverrides folders;
    };
    auto options = std::make_shared<Options>();
    auto* command = app.add_subcommand("show", "Print a keymap as a tree, or as JSON with --json");
    auto* file = command->add_option("--file", options->file, "Parse this keymap file on its own");
    command->add_option("--name", options->name, "Keymap name for --file (default: the file's name)")->needs(file);
    auto* appOption = command->add_option("--app", options->app, "Load an application's keymap (excel, powerpoint)");
    file->excludes(appOption);
    addTrustedFlag(*command, options->trusted, file);
    command->add_flag("--json", options->json, "Print JSON");
    options->folders.addTo(*command);
    command->callback([&runner, &out, options, file, appOption] {
        if (!*file && !*appOption) throw UsageError("show needs --file PATH or --app NAME");
        runner = [&out, options] {
            const auto keymap = options->file ? parseKeymapFile(*options->file, options->name, options->trusted)
                                              : loadAppKeymap(*options->app, options->folders);
            if (options->json) {
                out << text::escapedJson(keymapJson(*keymap)) << '\n';
            } else {
                printTree(out, *keymap);
            }
            return 0;
        };
    });
}

}  // namespace velloquart::cli
