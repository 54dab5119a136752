#include "VelloquartApp/Shell/CheatSheet.h"

#include "VelloquartApp/Shell/AppEntry.h"
#include "VelloquartCore/Text/CaseMapping.h"
#include "VelloquartCore/Text/Join.h"
#include "VelloquartCore/Text/Whitespace.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <mutex>
#include <random>

namespace velloquart {
namespace {

std::string withoutSpaces(std::string text) {
    std::erase(text, ' ');
    return text;
}

}  // namespace

std::string newRowID() {
    static std::mutex mutex;
    static std::mt19937_64 generator = [] {
        std::random_device device;
        std::seed_seq seed{device(), device(), device(), device(), device(), device(), device(), device()};
        return std::mt19937_64(seed);
    }();
    std::array<std::uint8_t, 16> bytes{};
    {
        const std::lock_guard lock(mutex);
        for (std::size_t i = 0; i < bytes.size(); i += 8) {
            const std::uint64_t word = generator();
            for (std::size_t j = 0; j < 8; ++j) bytes[i + j] = static_cast<std::uint8_t>(word >> (8 * j));
        }
    }
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);  // the RFC 4122 variant
    static constexpr char kHex[] = "0123456789abcdef";
    std::string id;
    id.reserve(36);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) id += '-';
        id += kHex[bytes[i] >> 4];
        id += kHex[bytes[i] & 0x0F];
    }
    return id;
}

std::string cheatsheet::shownKeys(std::string_view keys) {
    std::string shown(kKeysPrefix);
    shown += keys;
    return shown;
}

std::vector<CheatRow> CheatSheet::makeRows(const std::vector<CheatSheetKeymap>& keymaps) {
    std::vector<CheatRow> rows;
    for (const auto& [app, keymap] : keymaps) {
        if (!keymap) continue;
        for (const auto& leaf : keymap->root()->leaves()) {
            const auto path = leaf->path();
            const auto top = keymap->node({path.front()});
            rows.push_back({newRowID(), app, text::join(path, " "), leaf->label, top ? top->label : std::string()});
        }
    }
    return rows;
}

std::vector<CheatSheetKeymap> CheatSheet::loadKeymaps(const std::function<Keymap::Ptr(const std::string& name)>& load) {
    std::vector<CheatSheetKeymap> keymaps;
    for (const auto& entry : appEntries()) {
        if (auto keymap = load(entry.keymap)) keymaps.emplace_back(entry.name, keymap);
    }
    return keymaps;
}

CheatSheet::CheatSheet(std::vector<CheatRow> rows) : rows_(std::move(rows)) {
    searchText_.reserve(rows_.size());
    for (const auto& row : rows_) {
        searchText_.push_back(
            {text::lowercased(row.label), text::lowercased(row.group), withoutSpaces(text::lowercased(row.keys))});
    }
}

std::vector<std::string> CheatSheet::apps() const {
    std::vector<std::string> names;
    for (const auto& row : rows_) names.push_back(row.app);
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    names.insert(names.begin(), std::string(cheatsheet::kAllApps));
    return names;
}

std::vector<CheatRow> CheatSheet::filtered() const {
    const std::string needle = text::trimmed(text::lowercased(query));
    // Typed keys match with or without the spaces between them: "hoi" and "h o i" both find H O I.
    const std::string keysNeedle = withoutSpaces(needle);
    const bool allApps = app == cheatsheet::kAllApps;
    std::vector<CheatRow> shown;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const auto& row = rows_[i];
        const auto& search = searchText_[i];
        if (!allApps && row.app != app) continue;
        if (needle.empty() || search.label.find(needle) != std::string::npos ||
            search.group.find(needle) != std::string::npos || search.keys.starts_with(keysNeedle)) {
            shown.push_back(row);
        }
    }
    return shown;
}

std::string CheatSheet::footer() const {
    return std::to_string(filtered().size()) + " of " + std::to_string(rows_.size()) +
           " shortcuts \u00B7 Press Option in Excel or PowerPoint, release, then type the keys.";
}

}  // namespace velloquart
