#pragma once
// A joined-on-destruction thread that carries a name, as the platform's threads and queues do
// ("Velloquart.KeyTap", "Velloquart.work"), so that tests can check where their code runs.
#include <functional>
#include <string>
#include <thread>

namespace velloquart::sim {

class NamedThread {
public:
    NamedThread(std::string name, std::function<void()> body);
    NamedThread(const NamedThread&) = delete;
    NamedThread& operator=(const NamedThread&) = delete;
    // Waits for the body to return: the owner must have told it to end first.
    ~NamedThread();

    // The name of the calling thread if one of ours, else empty.
    static const std::string& currentName();

private:
    std::thread thread_;
};

}  // namespace velloquart::sim
