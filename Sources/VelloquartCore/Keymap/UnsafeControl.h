#pragma once
// A control never to open through accessibility, as an "@unsafe Tab > Control" line lists it.
#include "VelloquartCore/Keymap/ControlRef.h"

#include <string>
#include <string_view>
#include <tuple>

namespace velloquart {

struct UnsafeControl {
    std::string tab;
    // One of the control's labels; whoever compares it with a control's labels normalises both.
    ControlRef control;

    // Reads "Tab > Control": the tab before the first " > ", the control's label after it, each as
    // written ("~", "#" and "[...]" are part of the label here). Without " > ", the first ">" divides
    // them ("Home>Chart"), each side trimmed; a text without ">" names a tab and no control.
    static UnsafeControl parse(std::string_view text);

    bool operator==(const UnsafeControl&) const = default;
    // By tab, then control: a set holds each entry once.
    bool operator<(const UnsafeControl& other) const {
        return std::tie(tab, control) < std::tie(other.tab, other.control);
    }
};

}  // namespace velloquart
