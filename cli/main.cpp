/*
 * Hands the arguments after the program's name and the three standard streams to Run, whose result
 * is the exit status.
 */
#include "cli/io.hpp"
#include "cli/run.hpp"

#include <string_view>
#include <unistd.h>
#include <vector>

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    tessera::cli::FileSource in(STDIN_FILENO);
    tessera::cli::FileSink out(STDOUT_FILENO);
    tessera::cli::FileSink err(STDERR_FILENO);
    return tessera::cli::Run(args, {in, out, err});
}
