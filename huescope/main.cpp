#include "huescope/frmColor.hpp"
#include "shared/command_line.hpp"

#include <memory>

// The program has no start procedure of its own: it shows its one window, whose Exit button (or
// close box) ends it, and keeps it until then.
int main(int argc, char* argv[]) {
    return tessera::ui::RunProgram(
        argc, argv,
        {.name = "huescope",
         .desktopId = "org.kestrow.huescope",
         .summary = "Shows a colour mixed from red, green and blue, or one of 16 fixed colours,\n"
                    "with its number in hexadecimal and decimal."},
        [] {
            auto form = std::make_shared<tessera::huescope::frmColor>();
            form->Show();
            return form;
        });
}
