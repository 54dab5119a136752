#include "VelloquartApp/Platform/WorkItem.h"

namespace velloquart {

void WorkItem::perform() {
    if (!cancelled_ && work_) work_();
}

}  // namespace velloquart
