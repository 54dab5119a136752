#include "VelloquartSession/Transcript/OverlayLines.h"

#include "VelloquartApp/Overlay/OverlayView.h"
#include "VelloquartApp/Overlay/ToastView.h"
#include "VelloquartCore/Text/Join.h"

#include <cmath>
#include <cstdlib>
#include <iomanip>
#include <locale>
#include <sstream>

namespace velloquart::session {
namespace {

// A decimal number as digits and the power of ten of the first: 1.25e+02 is {"125", 2}.
struct Decimal {
    std::string digits;
    int exponent = 0;
};

std::string withExponent(const Decimal& decimal) {
    std::string text = decimal.digits.substr(0, 1);
    if (decimal.digits.size() > 1) text += "." + decimal.digits.substr(1);
    const int magnitude = std::abs(decimal.exponent);
    return text + (decimal.exponent < 0 ? "e-" : "e+") + (magnitude < 10 ? "0" : "") + std::to_string(magnitude);
}

bool readsBackAs(const Decimal& decimal, double value) {
    std::istringstream in(withExponent(decimal));
    in.imbue(std::locale::classic());
    double read = 0;
    in >> read;
    // libc++ reports a subnormal number as out of range, though it reads it; libstdc++ reads a
    // number too large as the largest double.
    return read == value && (!in.fail() || !std::isnormal(value));
}

// The decimal with the fewest digits that reads back as `value` (positive and finite); 17 digits
// always do. Of two with as few digits, the nearer.
Decimal shortestDecimal(double value) {
    for (int precision = 0;; ++precision) {
        std::ostringstream out;
        out.imbue(std::locale::classic());
        out << std::scientific << std::setprecision(precision) << value;
        const std::string text = out.str();  // "1.25e+02", "1e+02"
        const std::size_t e = text.find('e');
        Decimal nearest{text.substr(0, 1) + (e > 2 ? text.substr(2, e - 2) : ""), std::stoi(text.substr(e + 1))};
        if (precision == 16 || readsBackAs(nearest, value)) return nearest;
        // Just above a power of two the doubles lie twice as far apart as just below it, so the
        // decimal one step up may read back where the nearest one, below, does not.
        Decimal above = nearest;
        auto digit = above.digits.rbegin();
        for (; digit != above.digits.rend() && *digit == '9'; ++digit) *digit = '0';
        if (digit != above.digits.rend()) {
            ++*digit;
        } else {
            above.digits = "1" + above.digits.substr(1);
            ++above.exponent;
        }
        if (readsBackAs(above, value)) return above;
    }
}

// The shortest text that reads back as the same number, as std::to_chars writes a double (which the
// system library of macOS 13.0 lacks): "120", "12.5", "0.001", "1e+22"; fixed or with an exponent,
// whichever is shorter, fixed on a tie, and a whole number with all its digits.
std::string number(double value) {
    if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    const std::string sign = std::signbit(value) ? "-" : "";
    if (value == 0) return sign + "0";
    const Decimal decimal = shortestDecimal(std::abs(value));
    const int count = static_cast<int>(decimal.digits.size());
    std::string fixed;
    if (decimal.exponent < 0) {
        const int zeros = -decimal.exponent - 1;
        fixed = "0." + std::string(static_cast<std::size_t>(zeros), '0') + decimal.digits;
    } else if (decimal.exponent + 1 < count) {
        const int wholeDigits = decimal.exponent + 1;
        const auto point = static_cast<std::size_t>(wholeDigits);
        fixed = decimal.digits.substr(0, point) + "." + decimal.digits.substr(point);
    } else {
        std::ostringstream out;
        out.imbue(std::locale::classic());
        out << std::fixed << std::setprecision(0) << std::abs(value);
        fixed = out.str();
    }
    const std::string exponential = withExponent(decimal);
    return sign + (fixed.size() <= exponential.size() ? fixed : exponential);
}

std::string itemText(const Overlay::Item& item) {
    std::string text = plain(item.key) + " " + inQuotes(item.label);
    if (item.frame) {
        const AXRect& frame = *item.frame;
        text += " @" + number(frame.x) + "," + number(frame.y) + "," + number(frame.width) + "," + number(frame.height);
    }
    if (item.hasChildren) text += " ›";
    return text;
}

std::string showLine(const OverlayView& view) {
    return "show typed=[" + text::join(view.typed, " ", plain) + "] title=" + inQuotes(view.title) + " items=[" +
           text::join(view.items, ", ", itemText) + "] badges=" + (view.badges ? "on" : "off");
}

}  // namespace

void OverlayLines::observe(const sim::SimPanel& panel, sim::PanelEvent event) {
    const auto content = panel.contentView();
    if (const auto* hud = dynamic_cast<const OverlayView*>(content.get())) {
        if (event == sim::PanelEvent::needsDisplay && overlay_) {
            for (; nudges_ < overlay_->nudgesDrawn(); ++nudges_) transcript_.add("nudge");
            for (; flashes_ < overlay_->flashesDrawn(); ++flashes_) {
                transcript_.add("flash " + inQuotes(hud->flashLabel.value_or("")));
            }
        }
        if (event == sim::PanelEvent::orderedFront) transcript_.add(showLine(*hud));
        if (event == sim::PanelEvent::orderedOut) transcript_.add("hide");
        return;
    }
    if (const auto* toast = dynamic_cast<const ToastView*>(content.get())) {
        if (event == sim::PanelEvent::orderedFront) {
            transcript_.add("toast " + inQuotes(toast->text()) + " " + inQuotes(toast->detail()));
        }
        if (event == sim::PanelEvent::orderedOut) transcript_.add("toast-hidden");
    }
}

}  // namespace velloquart::session
