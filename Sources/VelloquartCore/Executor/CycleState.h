#pragma once
// Where each cycle id stands in its rotation; its owner (the KeyTip controller) shares it with every
// executor it makes, so that a cycle goes on turning from one session to the next.
// Thread-safe: every operation holds the lock for its whole duration.
#include <map>
#include <mutex>
#include <string>

namespace velloquart {

class CycleState {
public:
    // The alternative to use now, modulo `count` (at least 1); advances the position.
    int next(const std::string& id, int count);
    // Steps back by one, so that `next` returns the index just used again.
    void retreat(const std::string& id);
    void reset(const std::string& id);
    void resetAll();

private:
    std::mutex lock_;
    std::map<std::string, int> indices_;
};

}  // namespace velloquart
