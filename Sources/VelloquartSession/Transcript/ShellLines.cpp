#include "VelloquartSession/Transcript/ShellLines.h"

#include "VelloquartCore/Text/Join.h"

namespace velloquart::session {

void ShellLines::look() {
    if (const auto* item = desk_.statusBar().item()) {
        const std::string icon = item->image().value_or("(none)") + " " + inQuotes(item->toolTip());
        if (icon != icon_) transcript_.add("icon " + icon);
        icon_ = icon;
    }
    const auto& alerts = desk_.alerts().shown();
    for (; alerts_ < alerts.size(); ++alerts_) {
        const auto& alert = alerts[alerts_];
        transcript_.add("alert " + inQuotes(alert.message) + " [" + text::join(alert.buttons, ", ", plain) + "]");
    }
    const auto urls = desk_.workspace().openedURLs();
    for (; urls_ < urls.size(); ++urls_) transcript_.add("open " + plain(urls[urls_]));
    if (desk_.application().aboutPanels() != aboutPanels_) {
        aboutPanels_ = desk_.application().aboutPanels();
        const auto& about = *desk_.application().aboutPanel();
        transcript_.add("about " + plain(about.applicationName) + " " + plain(about.applicationVersion));
    }
    const bool login = desk_.loginItems().status() == LoginItems::Status::enabled;
    if (login_ && login != *login_) transcript_.add(std::string("login ") + (login ? "on" : "off"));
    login_ = login;
    if (desk_.application().terminated() && !quit_) transcript_.add("quit");
    quit_ = desk_.application().terminated();
}

void ShellLines::menu(const std::vector<MenuItem>& items) {
    for (const auto& item : items) {
        if (item.separator) {
            transcript_.add("menu ---");
            continue;
        }
        std::string line = "menu " + plain(item.title);
        if (item.checked) line += *item.checked ? " on" : " off";
        if (!item.enabled) line += " disabled";
        if (!item.keyEquivalent.empty()) line += " \u2318" + plain(item.keyEquivalent);
        transcript_.add(line);
    }
}

}  // namespace velloquart::session
