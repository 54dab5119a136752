#include "VelloquartSim/Office/OfficeServer.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <iterator>
#include <memory>
#include <type_traits>
#include <vector>

#include "VelloquartCore/Text/Utf8.h"

namespace velloquart::sim {
namespace {

bool contains(const std::vector<std::string>& names, std::string_view name) {
    return std::ranges::find(names, name) != names.end();
}

bool isEnabled(const SimNode& node) {
    const auto found = node.attributes.find("AXEnabled");
    const bool* enabled = found == node.attributes.end() ? nullptr : std::get_if<bool>(&found->second);
    return !enabled || *enabled;
}

SimTimeoutScope freshScope() { return std::make_shared<std::atomic<double>>(0); }

}  // namespace

OfficeServer::OfficeServer(VirtualClock& clock, RequestGate& gate, std::mutex& mutex, OfficeBehaviour& application,
                           OfficeKeyboard& keyboard, MakeHandle makeHandle)
    : clock_(clock),
      gate_(gate),
      mutex_(mutex),
      application_(application),
      keyboard_(keyboard),
      handle_(std::move(makeHandle)) {}

template <class Result, class Body>
Result OfficeServer::serve(SimRequest kind, const SimNode& node, double timeout, Body body) {
    const auto refuse = [](AXStatus status) {
        if constexpr (std::is_same_v<Result, AXStatus>) {
            return status;
        } else {
            Result result;
            result.status = status;
            return result;
        }
    };
    // NOTE: the gate may let the clock run, and the reactions that come due take the lock; so it
    // is taken only once the gate has admitted the request.
    if (const auto refused = gate_.admit(kind, timeout)) return refuse(*refused);
    std::lock_guard lock(mutex_);
    if (!node.alive()) return refuse(AXStatus::invalidUIElement);
    return body();
}

AXElementRef OfficeServer::applicationElement() { return handle_(application_.tree().application, freshScope()); }

AXElementRef OfficeServer::element(std::string_view path, std::string_view role) {
    std::lock_guard lock(mutex_);
    const auto found = application_.tree().application->find([&](const SimNode& node) {
        return node.path == path && (role.empty() || node.role() == role) &&
               (!node.actions.empty() || !node.settable.empty());
    });
    return found ? handle_(found, freshScope()) : nullptr;
}

AXAttributeResult OfficeServer::read(const SimNode& node, std::string_view attribute, const SimTimeoutScope& scope) {
    const auto answer = [](AXValue value) { return AXAttributeResult{AXStatus::success, std::move(value)}; };
    const auto handles = [&](auto&& nodes) {
        std::vector<AXElementRef> list;
        for (const auto& child : nodes) list.push_back(handle_(child, scope));
        return list;
    };
    const auto& tree = application_.tree();
    if (attribute == "AXRole") return answer(node.role());
    if (attribute == "AXChildren") return answer(handles(node.children()));
    if (attribute == "AXParent" && node.parent()) return answer(handle_(node.parent()->shared_from_this(), scope));
    if (&node == tree.application.get()) {
        if (attribute == "AXWindows") {
            std::vector<SimNode::Ref> windows;
            std::ranges::copy_if(node.children(), std::back_inserter(windows), [](const SimNode::Ref& child) {
                return child->role() == "AXWindow";
            });
            return answer(handles(windows));
        }
        if (attribute == "AXMainWindow" && application_.model().window.mainWindowAttribute)
            return answer(handle_(tree.mainWindow, scope));
        if (attribute == "AXFocusedWindow") return answer(handle_(application_.focusedWindow(), scope));
        if (attribute == "AXMenuBar") return answer(handle_(tree.menuBar, scope));
    }
    const auto found = node.attributes.find(attribute);
    if (found == node.attributes.end()) return {AXStatus::attributeUnsupported, std::nullopt};
    return answer(found->second);
}

AXAttributeResult OfficeServer::copyAttribute(const SimNode::Ref& node, std::string_view attribute,
                                              const SimCaller& caller) {
    return serve<AXAttributeResult>(
        SimRequest::copyAttribute, *node, caller.timeout, [&] { return read(*node, attribute, caller.scope); });
}

AXMultipleResult OfficeServer::copyMultiple(const SimNode::Ref& node, std::span<const std::string> attributes,
                                            const SimCaller& caller) {
    return serve<AXMultipleResult>(SimRequest::copyMultiple, *node, caller.timeout, [&] {
        AXMultipleResult result{AXStatus::success, {}};
        for (const auto& attribute : attributes) result.entries.push_back(read(*node, attribute, caller.scope));
        return result;
    });
}

AXActionNamesResult OfficeServer::actionNames(const SimNode::Ref& node, const SimCaller& caller) {
    return serve<AXActionNamesResult>(SimRequest::actionNames, *node, caller.timeout, [&] {
        return AXActionNamesResult{AXStatus::success, node->actions};
    });
}

AXStatus OfficeServer::perform(const SimNode::Ref& node, std::string_view action, const SimCaller& caller) {
    bool blocks = false;
    const AXStatus status = serve<AXStatus>(SimRequest::performAction, *node, caller.timeout, [&] {
        if (!contains(node->actions, action)) return AXStatus::actionUnsupported;
        if (!isEnabled(*node)) return AXStatus::failure;
        blocks = application_.perform(node, action);
        return AXStatus::success;
    });
    if (!blocks) return status;
    // NOTE: Office's pop-up buttons answer the action only when their menu closes; the caller gives
    // up after its messaging time-out while the menu is open. The wait runs unlocked so that the
    // menu can open meanwhile.
    clock_.sleep(caller.timeout);
    return AXStatus::cannotComplete;
}

AXStatus OfficeServer::setAttribute(const SimNode::Ref& node, std::string_view attribute, const AXValue& value,
                                    const SimCaller& caller) {
    return serve<AXStatus>(SimRequest::setAttribute, *node, caller.timeout, [&] {
        const auto found = node->attributes.find(attribute);
        if (found == node->attributes.end()) return AXStatus::attributeUnsupported;
        if (!contains(node->settable, attribute)) return AXStatus::failure;
        if (value.index() != found->second.index()) return AXStatus::illegalArgument;
        // The model may have given these attributes a value of another kind; the kind must still fit the name.
        if (attribute == "AXFocused") {
            const auto* focused = std::get_if<bool>(&value);
            if (!focused) return AXStatus::illegalArgument;
            keyboard_.setFocused(node, *focused);
            return AXStatus::success;
        }
        if (attribute == "AXSelectedTextRange") {
            const auto* range = std::get_if<AXRange>(&value);
            if (!range) return AXStatus::illegalArgument;
            const auto length = static_cast<std::int64_t>(text::utf16Length(node->text("AXValue").value_or("")));
            if (range->location < 0 || range->length < 0 || range->location > length ||
                range->length > length - range->location) {
                return AXStatus::illegalArgument;
            }
        }
        found->second = value;
        return AXStatus::success;
    });
}

}  // namespace velloquart::sim
