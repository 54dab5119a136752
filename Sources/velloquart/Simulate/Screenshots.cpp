#include "Screenshots.h"

#include "VelloquartCore/Text/Escaping.h"
#include "velloquart/Command.h"

#include <array>
#include <cstdio>
#include <system_error>

namespace velloquart::cli::simulate {
namespace {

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

Screenshots::Screenshots(std::filesystem::path folder, bool everyStep)
    : folder_(std::move(folder)), everyStep_(everyStep) {
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    if (error || !std::filesystem::is_directory(folder_)) {
        throw UsageError("cannot make the folder '" + text::escapedForTerminal(folder_.string()) +
                         "': " + (error ? error.message() : "a file has that name"));
    }
}

std::unique_ptr<PngImage> Screenshots::render(const Scene& scene) const {
    auto image = std::make_unique<PngImage>(static_cast<int>(scene.primaryScreen.width),
                                            static_cast<int>(scene.primaryScreen.height));
    DesktopPicture(scene.primaryScreen).render(*image, scene.front, scene.panels);
    return image;
}

void Screenshots::afterStep(const std::string& step, const Scene& scene) {
    if (!everyStep_) return;
    auto image = render(scene);
    if (last_ && last_->samePixels(*image)) return;
    std::array<char, 8> number{};
    std::snprintf(number.data(), number.size(), "%03zu", ++steps_);
    write(*image, std::string(number.data()) + "-" + fileNameOf(step) + ".png");
    last_ = std::move(image);
}

void Screenshots::shot(const std::string& name, const Scene& scene) { write(*render(scene), name + ".png"); }

void Screenshots::write(const PngImage& image, const std::string& fileName) {
    if (const auto why = image.writePng((folder_ / fileName).string()))
        throw UsageError(text::escapedForTerminal(*why));
    ++written_;
}

}  // namespace velloquart::cli::simulate
