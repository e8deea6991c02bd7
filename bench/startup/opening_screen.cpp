// tessera with its opening screen alone: the same start (command line, style, window icon) and
// the same opening screen, owned as tessera owns its windows, but none of the other windows is
// part of the program and its buttons are not pressed. startup_bench compares it with tessera,
// which has all thirteen, to show what the other windows cost the start: they are built on their
// first showing, so their code does not run before.

#include "screens/Windows.hpp"
#include "screens/frmGridOpen.hpp"
#include "shared/command_line.hpp"

#include <memory>

int main(int argc, char* argv[]) {
    return tessera::ui::RunProgram(
        argc, argv,
        {.name = "tessera", .desktopId = "org.kestrow.tessera", .summary = "The opening screen."},
        []() -> std::shared_ptr<void> {
            using namespace tessera;
            constexpr WindowMaker kOpeningScreenAlone[] = {
                {Window::frmGridOpen, MakeWindow<frmGridOpen>}};
            auto windows = std::make_shared<Windows>(kOpeningScreenAlone);
            windows->Show(Window::frmGridOpen);
            return windows;
        });
}
