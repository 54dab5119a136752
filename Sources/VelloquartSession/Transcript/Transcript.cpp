#include "VelloquartSession/Transcript/Transcript.h"

#include "VelloquartCore/Text/Escaping.h"

#include <algorithm>
#include <cmath>
#include <ostream>
#include <stdexcept>

namespace velloquart::session {

Transcript::Transcript(std::ostream& out, const Clock* clock)
    : out_(out), clock_(clock), start_(clock ? clock->now() : 0) {}

void Transcript::watch(const sim::SimOffice& office) {
    const std::lock_guard lock(mutex_);
    watched_.push_back({&office, office.commandLog().size()});
}

void Transcript::add(std::string line) {
    const std::lock_guard lock(mutex_);
    takeApplicationLines();
    lines_.push_back({std::move(line), clock_ ? msSinceStart(clock_->now()) : 0});
}

std::size_t Transcript::reserve() {
    const std::lock_guard lock(mutex_);
    takeApplicationLines();
    lines_.push_back({std::nullopt, clock_ ? msSinceStart(clock_->now()) : 0});
    return lines_.size() - 1;
}

void Transcript::fill(std::size_t place, std::string line) {
    const std::lock_guard lock(mutex_);
    lines_.at(place).text = std::move(line);
}

void Transcript::flush() {
    const std::lock_guard lock(mutex_);
    takeApplicationLines();
    for (const auto& line : lines_) {
        if (!line.text) throw std::logic_error("a transcript place was never filled");
        if (clock_) {
            const std::string ms = std::to_string(line.ms);
            out_ << '[' << std::string(kTimeDigits - std::min(kTimeDigits, ms.size()), ' ') << ms << "] ";
        }
        out_ << *line.text << '\n';
    }
    out_.flush();
    lines_.clear();
}

void Transcript::takeApplicationLines() {
    for (auto& watched : watched_) {
        for (const auto& command : watched.office->commandsFrom(watched.seen)) {
            lines_.push_back({"app " + plain(command.line), msSinceStart(command.at)});
            ++watched.seen;
        }
    }
}

std::int64_t Transcript::msSinceStart(double time) const { return std::llround((time - start_) * 1e6) / 1000; }

std::string plain(std::string_view text) { return text::escapedForTerminal(text); }

std::string inQuotes(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return text::escapedForTerminal(out + "\"");
}

}  // namespace velloquart::session
