#pragma once
// The pictures `velloquart simulate --png DIR` writes: one after each step that changed the screen,
// numbered in order and named after the step ("003-type-h.png"), and one per `shot NAME`.
#include "DesktopPicture.h"
#include "VelloquartCanvas/PngImage.h"
#include "VelloquartMac/Platform/Panel.h"
#include "VelloquartSim/Office/SimOffice.h"

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace velloquart::cli::simulate {

// What is on the screen at one moment.
struct Scene {
    Size primaryScreen;
    const sim::SimOffice* front = nullptr;  // null: an application that is not simulated
    std::vector<const Panel*> panels;
};

class Screenshots {
public:
    // Makes the folder when it is missing; throws UsageError when it cannot. `everyStep`: also a
    // picture after each step that changed the screen, not only the shots.
    Screenshots(std::filesystem::path folder, bool everyStep);

    // A picture named after `step` unless the screen looks as in the last one.
    void afterStep(const std::string& step, const Scene& scene);
    void shot(const std::string& name, const Scene& scene);

    const std::filesystem::path& folder() const { return folder_; }
    std::size_t written() const { return written_; }

private:
    std::unique_ptr<PngImage> render(const Scene& scene) const;
    void write(const PngImage& image, const std::string& fileName);

    std::filesystem::path folder_;
    bool everyStep_;
    std::unique_ptr<PngImage> last_;
    std::size_t steps_ = 0;
    std::size_t written_ = 0;
};

// A step's words as a file name: lower-case letters and digits joined by '-', at most 40 long.
std::string fileNameOf(const std::string& step);

}  // namespace velloquart::cli::simulate
