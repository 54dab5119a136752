#pragma once
// The overlay's colours and fonts, shared by the HUD, the badges and the toast.
#include "VelloquartApp/Platform/Color.h"
#include "VelloquartApp/Platform/TextMetrics.h"

namespace velloquart::overlay_style {

inline constexpr Color kAccent{0.13, 0.77, 0.48, 1.0};
inline constexpr Color kHudBackground{0.05, 0.07, 0.10, 0.93};
inline constexpr Color kToastBackground{0.05, 0.07, 0.10, 0.94};
inline constexpr Color kWhite = Color::white(1);
inline constexpr Color kLabelColor = Color::white(1, 0.62);
inline constexpr Color kDetailColor = Color::white(1, 0.70);

inline constexpr Font kTitleFont{12, FontWeight::semibold, false};
inline constexpr Font kKeyFont{11.5, FontWeight::bold, true};
inline constexpr Font kLabelFont{11.5, FontWeight::regular, false};
inline constexpr Font kBadgeFont{11, FontWeight::bold, false};
inline constexpr Font kToastTitleFont{13, FontWeight::semibold, false};
inline constexpr Font kToastDetailFont{11, FontWeight::regular, false};

// Badges follow the appearance, so that they read over a light or a dark ribbon.
struct BadgeColors {
    Color text;
    Color fill;
    Color outline;
};
inline constexpr BadgeColors kDarkBadge{Color::white(1), Color::white(0.16, 0.97), Color::white(0.55)};
inline constexpr BadgeColors kLightBadge{Color::white(0.08), Color::white(0.985, 0.98), Color::white(0.35)};

}  // namespace velloquart::overlay_style
