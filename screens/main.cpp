/*
 * Hands the command line and the program's identity to RunProgram, which calls Main only once the
 * arguments are accepted; its result becomes the process's exit status.
 */
#include "screens/Program.hpp"
#include "shared/command_line.hpp"

int main(int argc, char* argv[]) {
    return tessera::ui::RunProgram(
        argc, argv,
        {.name = "tessera",
         .desktopId = "org.kestrow.tessera",
         .summary = "Computes the Maidenhead grid locator of a station from its coordinates, the\n"
                    "coordinates a locator stands for, and the bearing and distance between two\n"
                    "stations. The station lists local.txt and distant.txt are read from the\n"
                    "folder it is started in."},
        tessera::Main);
}
