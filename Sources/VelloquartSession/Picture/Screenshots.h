#pragma once
// The pictures `velloquart simulate --png DIR` writes: one after each step that changed the screen,
// numbered in order and named after the step ("003-type-h.png"), and one per `shot NAME`; and those
// of `velloquart exec --live NAME --png DIR`, pictures of the real screen numbered the same way.
#include "VelloquartApp/Platform/Panel.h"
#include "VelloquartCanvas/PngImage.h"
#include "VelloquartSession/Picture/DesktopPicture.h"
#include "VelloquartSim/Office/OfficeView.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace velloquart::session {

// How many pictures one run writes at most: a long session's worth, far below what fills a disk.
constexpr std::size_t kMostPictures = 500;
// Step pictures are numbered with this many digits ("007-type-h.png"), enough for every picture of
// a run, so that their names sort in the order they were taken.
constexpr std::size_t kStepDigits = 3;
static_assert(kMostPictures < 1000, "a step number must fit in kStepDigits digits");
// The free space a picture needs on the folder's disk: the largest picture (8192 × 8192 points at four
// bytes each) fits in it even uncompressed, and the disk is never filled to the last byte.
constexpr std::uint64_t kLeastFreeBytes = std::uint64_t{256} << 20;

struct PictureLimits {
    std::size_t mostPictures = kMostPictures;
    std::uint64_t leastFreeBytes = kLeastFreeBytes;
};

// What is on the screen at one moment.
struct Scene {
    Size primaryScreen;
    std::optional<sim::OfficeView> front;  // none: an application that is not simulated
    std::vector<const Panel*> panels;
};

class Screenshots {
public:
    // Makes the folder when it is missing; throws SessionError when it cannot. `everyStep`: also a
    // picture after each step that changed the screen, not only the shots.
    Screenshots(std::filesystem::path folder, bool everyStep, PictureLimits limits = {});

    // A picture named after `step` unless the screen looks as in the last one. Both throw SessionError
    // when the picture cannot be written, or when it would pass a limit: the run stops there.
    void afterStep(const std::string& step, const Scene& scene);
    void shot(const std::string& name, const Scene& scene);
    // A picture made elsewhere (of the real screen), numbered and named after `step` as the step
    // pictures are, whatever it shows; throws as they do.
    void afterStep(const std::string& step, const PngImage& picture);

    const std::filesystem::path& folder() const { return folder_; }
    std::size_t written() const { return written_; }
    // The pictures that were in the folder before the run and that it has not written over, sorted.
    std::vector<std::string> earlierPictures() const;

private:
    std::unique_ptr<PngImage> render(const Scene& scene) const;
    void write(const PngImage& image, const std::string& fileName);

    std::filesystem::path folder_;
    bool everyStep_;
    PictureLimits limits_;
    std::unique_ptr<PngImage> last_;
    std::size_t steps_ = 0;
    std::size_t written_ = 0;
    std::set<std::string> before_;  // the folder's pictures when the run started
    std::set<std::string> names_;   // the pictures of this run
};

// A step's words as a file name: lower-case letters and digits joined by '-', at most 40 long.
std::string fileNameOf(const std::string& step);

}  // namespace velloquart::session
