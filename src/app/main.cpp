// ostrel: the game hub. Starts the window (or a headless run for scripts),
// loads the home screen and runs frames until the player quits.
#include <iostream>

#include "app/harness/script_runner.h"
#include "app/options.h"
#include "app/runtime.h"

int main(int argc, char** argv) {
    using namespace ostrel::app;
    std::string error;
    auto options = parseOptions(argc, argv, error);
    if (!options) {
        std::cerr << "ostrel: " << error << "\n" << usageText();
        return 2;
    }
    if (options->help) {
        std::cout << usageText();
        return 0;
    }
    if (!start(*options)) return 1;
    loadFirstScene(*options);

    int status = 0;
    if (!options->script.empty()) {
        stepFrame();  // the first scene runs its first frame, as `load` does
        ScriptRunner runner(std::cout);
        status = runner.runFile(options->script);
    } else if (options->headless) {
        std::cerr << "ostrel: --headless without --script has nothing to do\n";
    } else {
        status = runWindowLoop();
    }
    stop();
    return status;
}
