#pragma once
// Turns a parsed model file into an OfficeModel, filling in the defaults Apps/README.md describes.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "VelloquartSim/Office/JsonCursor.h"
#include "VelloquartSim/Office/OfficeModel.h"

namespace velloquart::sim {

class ModelReader {
public:
    // Levels of elements inside one another (children, submenu items, popup items), counted from a
    // top-level control, menu-bar item, toolbar button or dialog child; bounds the tree's depth.
    static constexpr int kMaxNesting = 64;
    static constexpr int kMaxRibbonNesting = 16;
    static constexpr std::int64_t kMaxDelayMs = 3'600'000;  // an hour
    // Office's largest ribbon groups hold a few dozen controls.
    static constexpr std::size_t kMaxControlsPerGroup = 100;
    // Every element at any depth, and each tab, group and status-bar text, which the tree turns into
    // elements too: fifteen times the built-in Excel, and small enough that a session step which
    // searches the whole tab still takes well under a second.
    static constexpr std::size_t kMaxElements = 20'000;

    // Throws ModelError for anything it cannot use.
    static OfficeModel read(const nlohmann::json& document, const std::string& file);

private:
    explicit ModelReader(const std::string& file) : file_(file) {}

    OfficeModel model(const JsonCursor& root);
    OfficeModel::Ribbon ribbon(const JsonCursor& at);
    TabModel tab(const JsonCursor& at);
    ElementModel element(const JsonCursor& at, const std::string& defaultRole, bool inDialog);
    std::vector<ElementModel> elements(const JsonCursor& at, std::string_view key, const std::string& defaultRole,
                                       bool inDialog);
    std::shared_ptr<const PopupModel> popup(const JsonCursor& at);
    std::shared_ptr<const PopupModel> sharedPopup(const JsonCursor& reference, const std::string& id);
    DialogModel dialog(const JsonCursor& at);
    void checkDialogReferences(const OfficeModel& model) const;
    // Counts one more element of the model, refused at `at` past the limit.
    void count(const JsonCursor& at);

    struct SharedPopup {
        std::shared_ptr<const PopupModel> popup;
        int height;  // levels of elements in it
    };

    const std::string& file_;
    bool inRibbon_ = false;  // reading a tab's controls, outside their popups
    int depth_ = 0;          // levels of elements being read
    int deepest_ = 0;        // the deepest level reached
    // Elements read so far, at any depth.
    std::size_t elements_ = 0;
    std::optional<JsonCursor> popupsAt_;
    std::map<std::string, SharedPopup> sharedPopups_;
    std::set<std::string> readingPopups_;
    std::vector<std::pair<JsonCursor, std::string>> dialogReferences_;
};

}  // namespace velloquart::sim
