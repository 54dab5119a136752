#include "VelloquartSession/Picture/Screenshots.h"

#include "VelloquartCore/Text/Escaping.h"
#include "VelloquartSession/SessionError.h"

#include <sys/statvfs.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

namespace velloquart::session {
namespace {
namespace fs = std::filesystem;

constexpr std::size_t kLongestName = 40;

}  // namespace

std::string fileNameOf(const std::string& step) {
    std::string name;
    for (const char c : step) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        const bool upper = c >= 'A' && c <= 'Z';
        if (letter || upper) {
            name += upper ? static_cast<char>(c - 'A' + 'a') : c;
        } else if (!name.empty() && name.back() != '-') {
            name += '-';
        }
        if (name.size() >= kLongestName) break;
    }
    while (!name.empty() && name.back() == '-') name.pop_back();
    return name.empty() ? "step" : name;
}

Screenshots::Screenshots(fs::path folder, bool everyStep, PictureLimits limits)
    : folder_(std::move(folder)), everyStep_(everyStep), limits_(limits) {
    const auto refused = [&](const std::string& why) {
        return SessionError("cannot make the folder '" + text::escapedForTerminal(folder_.string()) + "': " + why);
    };
    std::error_code error;
    // A link is the user's to make, but one to nothing would have its target made in its place.
    if (fs::is_symlink(fs::symlink_status(folder_, error)) && !fs::exists(folder_, error) && !error) {
        throw refused("it is a link to nothing (its target '" +
                      text::escapedForTerminal(fs::read_symlink(folder_, error).string()) + "' does not exist)");
    }
    fs::create_directories(folder_, error);
    if (error || !fs::is_directory(folder_)) throw refused(error ? error.message() : "a file has that name");
    for (const auto& entry : fs::directory_iterator(folder_, error)) {
        if (entry.path().extension() == ".png") {
            before_.insert(entry.path().filename().string());
        }
    }
}

std::vector<std::string> Screenshots::earlierPictures() const {
    std::vector<std::string> earlier;
    for (const auto& name : before_) {
        if (!names_.contains(name)) earlier.push_back(name);
    }
    return earlier;
}

std::unique_ptr<PngImage> Screenshots::render(const Scene& scene) const {
    auto image = std::make_unique<PngImage>(static_cast<int>(scene.primaryScreen.width),
                                            static_cast<int>(scene.primaryScreen.height));
    DesktopPicture(scene.primaryScreen).render(*image, scene.front ? &*scene.front : nullptr, scene.panels);
    return image;
}

void Screenshots::afterStep(const std::string& step, const Scene& scene) {
    if (!everyStep_) return;
    auto image = render(scene);
    if (last_ && last_->samePixels(*image)) return;
    afterStep(step, *image);
    last_ = std::move(image);
}

void Screenshots::afterStep(const std::string& step, const PngImage& picture) {
    std::string number = std::to_string(steps_ + 1);
    number.insert(0, kStepDigits - std::min(kStepDigits, number.size()), '0');
    write(picture, number + "-" + fileNameOf(step) + ".png");
    ++steps_;
}

void Screenshots::shot(const std::string& name, const Scene& scene) { write(*render(scene), name + ".png"); }

void Screenshots::write(const PngImage& image, const std::string& fileName) {
    const std::string path = (folder_ / fileName).string();
    if (written_ >= limits_.mostPictures) {
        throw SessionError("too many pictures: a run writes at most " + std::to_string(limits_.mostPictures) + " ('" +
                           fileName + "' would be one more)");
    }
    const auto refused = [&](const std::string& why) {
        return SessionError(text::escapedForTerminal("cannot write '" + path + "': " + why));
    };
    struct statvfs disk {};
    if (::statvfs(folder_.c_str(), &disk) != 0) throw refused(std::generic_category().message(errno));
    if (const std::uint64_t free = std::uint64_t{disk.f_bavail} * disk.f_frsize; free < limits_.leastFreeBytes) {
        throw refused("only " + std::to_string(free >> 20) + " MiB free on its disk (a picture needs at least " +
                      std::to_string(limits_.leastFreeBytes >> 20) + " MiB)");
    }
    if (const auto why = image.writePng(path)) throw SessionError(text::escapedForTerminal(*why));
    ++written_;
    names_.insert(fileName);
}

}  // namespace velloquart::session
