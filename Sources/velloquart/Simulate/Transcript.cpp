#include "Transcript.h"

#include "VelloquartCore/Text/Escaping.h"

#include <ostream>
#include <stdexcept>

namespace velloquart::cli::simulate {

void Transcript::watch(const sim::SimOffice& office) {
    const std::lock_guard lock(mutex_);
    watched_.push_back({&office, office.commandLog().size()});
}

void Transcript::add(std::string line) {
    const std::lock_guard lock(mutex_);
    takeApplicationLines();
    lines_.emplace_back(std::move(line));
}

std::size_t Transcript::reserve() {
    const std::lock_guard lock(mutex_);
    takeApplicationLines();
    lines_.emplace_back();
    return lines_.size() - 1;
}

void Transcript::fill(std::size_t place, std::string line) {
    const std::lock_guard lock(mutex_);
    lines_.at(place) = std::move(line);
}

void Transcript::flush() {
    const std::lock_guard lock(mutex_);
    takeApplicationLines();
    for (auto& line : lines_) {
        if (!line) throw std::logic_error("a transcript place was never filled");
        out_ << *line << '\n';
    }
    out_.flush();
    lines_.clear();
}

void Transcript::takeApplicationLines() {
    for (auto& watched : watched_) {
        const auto log = watched.office->commandLog();
        for (; watched.seen < log.size(); ++watched.seen) lines_.emplace_back("app " + plain(log[watched.seen]));
    }
}

std::string plain(std::string_view text) { return text::escapedForTerminal(text); }

std::string inQuotes(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return text::escapedForTerminal(out + "\"");
}

}  // namespace velloquart::cli::simulate
