#pragma once
// The colours, fonts and element readings the pictures of the simulated Office applications share.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "VelloquartApp/Platform/Color.h"
#include "VelloquartApp/Platform/TextMetrics.h"
#include "VelloquartSim/Office/OfficeView.h"

namespace velloquart::session::look {

using sim::ViewNode;

constexpr Color hex(unsigned rgb, double alpha = 1) {
    return {static_cast<double>((rgb >> 16) & 0xFF) / 255,
            static_cast<double>((rgb >> 8) & 0xFF) / 255,
            static_cast<double>(rgb & 0xFF) / 255,
            alpha};
}

inline constexpr Color kInk = hex(0x242424);
inline constexpr Color kSecondaryInk = hex(0x5F5F5F);
inline constexpr Color kDisabledInk = hex(0xABABAB);
inline constexpr Color kChrome = hex(0xEFEFEF);  // title bar and tab row
inline constexpr Color kRibbon = hex(0xF9F9F9);
inline constexpr Color kHairline = hex(0xD5D5D5);
inline constexpr Color kPressed = hex(0xDCDCDC);
inline constexpr Color kPanel = hex(0xFFFFFF);
inline constexpr Color kDialog = hex(0xECECEC);
inline constexpr Color kSystemBlue = hex(0x0A64D8);

inline constexpr Font kText{13, FontWeight::regular, false};
inline constexpr Font kSmall{11, FontWeight::regular, false};
inline constexpr Font kGroupTitle{10, FontWeight::regular, false};
inline constexpr Font kTitle{13, FontWeight::semibold, false};
inline constexpr Font kArrow{11, FontWeight::regular, true};  // the monospaced face has the small triangles

inline constexpr double kWindowRadius = 10;

// What a user reads on the element.
inline std::string label(const ViewNode& node) { return node.title.empty() ? node.description : node.title; }

inline std::optional<double> number(const ViewNode& node) {
    if (const auto* d = std::get_if<double>(&node.value)) return *d;
    if (const auto* b = std::get_if<bool>(&node.value)) return *b ? 1.0 : 0.0;
    return std::nullopt;
}

inline std::string valueText(const ViewNode& node) {
    if (const auto* s = std::get_if<std::string>(&node.value)) return *s;
    if (const auto n = number(node)) return std::to_string(static_cast<long long>(std::lround(*n)));
    return "";
}

inline bool isOn(const ViewNode& node) { return number(node).value_or(0) >= 0.5; }

inline bool hasChild(const ViewNode& node, std::string_view role) {
    return std::ranges::any_of(node.children, [&](const ViewNode& c) { return c.role == role; });
}

// The simple figure a ribbon button's icon tile shows where Office shows its picture. Never a letter:
// a letter in a rounded tile would read as a KeyTip badge in the screenshots.
enum class IconMark { lines, columns, square, dot, ring, grid };
inline constexpr int kIconMarks = 6;

// Chosen from the label, so that a button keeps its figure from one picture to the next and
// neighbours mostly differ.
inline IconMark iconMark(std::string_view label) {
    std::uint32_t hash = 2166136261U;  // FNV-1a
    for (const char c : label) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619U;
    }
    return static_cast<IconMark>(hash % kIconMarks);
}

}  // namespace velloquart::session::look
