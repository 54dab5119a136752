// velloquart: the command-line program (demo and keymap tools).
#include "Program.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    return velloquart::cli::runProgram(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
