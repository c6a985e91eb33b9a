/*
 * Reads the command line, runs the game and turns the way it ended into an exit code.
 */
#include <cstdlib>
#include <exception>
#include <iostream>

#include "app/frame_loop.h"
#include "app/options.h"
#include "engine/core/log.h"

int main(int argc, char* argv[]) {
    using namespace tavo;
    constexpr int kUsageExitCode = 2;
    try {
        // No options means that only the help was asked for, which counts as success.
        if (const std::optional<Options> options = ParseOptions({argv + 1, argv + argc}, std::cout)) {
            Log::SetThreshold(options->Verbose ? Log::Level::Info : Log::Level::Warning);
            RunInWindow(*options);
        }
        return EXIT_SUCCESS;
    } catch (const UsageError& error) {
        // UsageError is a std::exception too, so it has to be caught first to get its own exit
        // code.
        std::cerr << "tavo: " << error.what() << " (see --help)\n";
        return kUsageExitCode;
    } catch (const std::exception& error) {
        std::cerr << "tavo: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
