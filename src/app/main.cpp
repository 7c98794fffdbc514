/*
 * Hands the command line to runApp and returns its result as the exit code.
 */
#include "app/AppMain.h"

int main(int argc, char** argv) {
    return talvero::app::runApp(argc, argv);
}
