#include "VelloquartCore/Executor/CycleState.h"

#include <algorithm>

namespace velloquart {

int CycleState::next(const std::string& id, int count) {
    const std::scoped_lock guard(lock_);
    const int n = std::max(count, 1);
    int& position = indices_[id];
    const int index = position % n;
    position = index + 1;
    return index;
}

void CycleState::retreat(const std::string& id) {
    const std::scoped_lock guard(lock_);
    const auto it = indices_.find(id);
    const int stored = it == indices_.end() ? 1 : it->second;
    indices_[id] = std::max(stored - 1, 0);
}

void CycleState::reset(const std::string& id) {
    const std::scoped_lock guard(lock_);
    indices_[id] = 0;
}

void CycleState::resetAll() {
    const std::scoped_lock guard(lock_);
    indices_.clear();
}

}  // namespace velloquart
