#pragma once
// One element of a simulated application's accessibility tree, with what pressing it does.
// Not locked: the owning SimOffice guards every node with its own mutex.
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "VelloquartCore/Platform/AXValue.h"

namespace velloquart::sim {

struct PopupModel;

class SimNode : public std::enable_shared_from_this<SimNode> {
public:
    using Ref = std::shared_ptr<SimNode>;

    // What the node does when an action is performed on it.
    struct Behaviour {
        std::optional<std::size_t> tab;           // a ribbon tab: its index
        std::optional<std::string> command;       // logged when pressed
        std::shared_ptr<const PopupModel> popup;  // opened by one of `opensPopupWith`
        std::vector<std::string> opensPopupWith;
        bool popupOnParent = false;    // a combo box's list button: the popup is its parent's
        bool blocksWhileOpen = false;  // the action that opens the popup answers only after the time-out
        double valueLag = 0;           // a combo box: delay before its value follows a chosen item
        bool expandsRibbon = false;    // the tab group: pressing it brings a collapsed ribbon back
        std::string dialog;            // id of the dialog pressing opens
        bool closesDialog = false;     // a dialog button: pressing closes its dialog
        bool isDefault = false;        // the dialog button Return presses
    };

    explicit SimNode(std::string role) : role_(std::move(role)) {}

    const std::string& role() const { return role_; }
    bool alive() const { return alive_; }

    // Attributes other than "AXRole", "AXChildren" and "AXParent", which come from the node itself.
    std::map<std::string, AXValue, std::less<>> attributes;
    std::vector<std::string> actions;
    std::vector<std::string> settable;
    Behaviour behaviour;
    std::string path;  // labels from the root of its part of the tree, joined with " > "

    const std::vector<Ref>& children() const { return children_; }
    SimNode* parent() const { return parent_; }
    void append(Ref child) { insert(children_.size(), std::move(child)); }
    void insert(std::size_t index, Ref child);
    // Detaches the child; it and its subtree become stale.
    void remove(const SimNode& child);
    // Detaches the child and hands it over, still alive, to be put elsewhere.
    Ref release(const SimNode& child);
    void markRemoved();

    std::optional<std::string> text(std::string_view attribute) const;
    // What a user reads on it: the title, else the description less one trailing ":", else the help.
    std::string label() const;
    // The first node in pre-order, this one included, that satisfies the test.
    Ref find(const std::function<bool(const SimNode&)>& test);
    void visit(const std::function<void(SimNode&)>& action);

private:
    std::string role_;
    std::vector<Ref> children_;
    SimNode* parent_ = nullptr;
    bool alive_ = true;
};

}  // namespace velloquart::sim
