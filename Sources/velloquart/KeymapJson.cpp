#include "KeymapJson.h"

#include "VelloquartCore/AXKit/Normalize.h"
#include "VelloquartCore/Text/Split.h"

#include <nlohmann/json.hpp>

#include <set>

namespace velloquart::cli {
namespace {

using Json = nlohmann::ordered_json;

Json alternativesJson(const std::vector<Alternative>& alternatives) {
    Json out = Json::array();
    for (const auto& alternative : alternatives) {
        Json steps = Json::array();
        for (const auto& step : alternative) steps.push_back(step.description());
        out.push_back(std::move(steps));
    }
    return out;
}

// An unsafe control as `show` has always written it, which scripts may read: each " > " part of the
// line normalised, joined by ">".
std::string unsafeText(const UnsafeControl& unsafe) {
    std::string out = normalize(unsafe.tab);
    if (unsafe.control.name.empty()) return out;  // the line named a tab only
    text::forEachPart(unsafe.control.name, " > ", [&](std::string_view part) {
        out += '>';
        out += normalize(part);
    });
    return out;
}

}  // namespace

std::string keymapJson(const Keymap& keymap) {
    Json nodes = Json::array();
    for (const auto& node : keymap.root()->allNodes()) {
        nodes.push_back({{"path", node->path()},
                         {"key", node->key()},
                         {"label", node->label},
                         {"sticky", node->sticky},
                         {"sourceLine", node->sourceLine},
                         {"alternatives", alternativesJson(node->alternatives)}});
    }
    Json chords = Json::array();
    for (const auto& [combo, node] : keymap.chords) {  // the map keeps them sorted by combination
        chords.push_back({{"combo", combo},
                          {"label", node->label},
                          {"sourceLine", node->sourceLine},
                          {"alternatives", alternativesJson(node->alternatives)}});
    }
    Json issues = Json::array();
    for (const auto& issue : keymap.issues) issues.push_back({{"line", issue.line}, {"message", issue.message}});
    std::set<std::string> unsafe;  // ascending, and the controls listed alike in several spellings once
    for (const auto& control : keymap.unsafe) unsafe.insert(unsafeText(control));

    const Json json = {
        {"appName", keymap.appName()},
        {"displayName", keymap.displayName()},
        {"appNameOverride", keymap.appNameOverride ? Json(*keymap.appNameOverride) : Json(nullptr)},
        {"bundleIDs", keymap.bundleIDs},
        {"currentFile", keymap.lastFile},
        {"unsafe", unsafe},
        {"nodes", std::move(nodes)},
        {"chords", std::move(chords)},
        {"issues", std::move(issues)},
    };
    return json.dump(2, ' ', false, Json::error_handler_t::replace);
}

}  // namespace velloquart::cli
