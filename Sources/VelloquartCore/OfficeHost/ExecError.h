#pragma once
// The typed failure of host operations and steps; its message is what the user sees.
#include <exception>
#include <string>
#include <vector>

namespace velloquart {

class ExecError : public std::exception {
public:
    enum class Kind {
        tabNotFound,
        controlNotFound,
        disabled,
        popupDidNotOpen,
        itemNotFound,
        menuNotFound,
        dialogNotFound,
        badKeys,
        script,
        unsafe,
        noRibbon,
        notResponding,
    };

    static ExecError tabNotFound(std::string tab);
    static ExecError controlNotFound(std::string name, std::string inTab);
    static ExecError disabled(std::string name);
    static ExecError popupDidNotOpen(std::string name);
    static ExecError itemNotFound(std::string item, std::string in);
    static ExecError menuNotFound(std::vector<std::string> titles);
    static ExecError dialogNotFound(std::string name);
    static ExecError badKeys(std::string combo);
    static ExecError script(std::string message);
    static ExecError unsafe(std::string name);
    static ExecError noRibbon();
    // The application did not answer within the request time-out: it is busy or hung, and its ribbon
    // may well be there.
    static ExecError notResponding();

    // The same failure, caused by an element that went stale after it was found: Office laid its
    // interface out again, and looking the element up afresh may succeed.
    ExecError becauseGone() const;
    bool elementWentStale() const { return stale_; }

    Kind kind() const { return kind_; }
    // The names the error carries, as the keymap wrote them or the application showed them.
    const std::vector<std::string>& payload() const { return payload_; }
    const std::string& description() const { return message_; }
    const char* what() const noexcept override { return message_.c_str(); }

private:
    ExecError(Kind kind, std::vector<std::string> payload, std::string message);

    Kind kind_;
    std::vector<std::string> payload_;
    std::string message_;
    bool stale_ = false;
};

}  // namespace velloquart
