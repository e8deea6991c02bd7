#pragma once

namespace tessera::ui {

// Puts the programs' style in place of the application's: the same style, drawing everything as
// it does, but giving the icons of the overflow buttons of menu and tool bars on demand. Qt's
// menu bar asks its style for that icon as it is built, and reading the icon's pictures loads
// every image format plugin Qt has (GIF, ICO, JPEG...) at each start, while the button only
// shows on a menu bar too narrow for its menus, which no window here has. The icon is read from
// the style the first time it is drawn or asked about. Call once the application exists, before
// the first window; the tests and snapshots call it too, so they see the windows the programs
// show. Where a style sheet is set the style is left as it is.
void UseProgramStyle();

} // namespace tessera::ui
