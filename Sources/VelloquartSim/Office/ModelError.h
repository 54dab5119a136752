#pragma once
// A model file that cannot be used: names the file, the place in it and what is wrong.
#include <stdexcept>
#include <string>

namespace velloquart::sim {

class ModelError : public std::runtime_error {
public:
    // `place` is a JSON pointer such as "/ribbon/tabs/0/title", or "line 3, column 7" for a syntax error;
    // empty for the whole file.
    ModelError(std::string file, std::string place, const std::string& problem);

    const std::string& file() const { return file_; }
    const std::string& place() const { return place_; }

private:
    std::string file_;
    std::string place_;
};

}  // namespace velloquart::sim
