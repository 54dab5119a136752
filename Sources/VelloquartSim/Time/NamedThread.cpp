#include "VelloquartSim/Time/NamedThread.h"

#include <pthread.h>

#include <utility>

namespace velloquart::sim {
namespace {

thread_local std::string tCurrentName;

}  // namespace

NamedThread::NamedThread(std::string name, std::function<void()> body)
    : thread_([name = std::move(name), body = std::move(body)] {
          tCurrentName = name;
    // NOTE: Linux keeps 15 bytes of a thread's name; debuggers see "Velloquart.KeyT", we keep it whole.
#if defined(__APPLE__)
          pthread_setname_np(name.c_str());
#else
          pthread_setname_np(pthread_self(), name.substr(0, 15).c_str());
#endif
          body();
      }) {
}

NamedThread::~NamedThread() {
    if (thread_.joinable()) thread_.join();
}

const std::string& NamedThread::currentName() { return tCurrentName; }

}  // namespace velloquart::sim
