// The input of the web page as the framework's events. The page sends each keyboard, mouse,
// paste and resize event as one text record (the form below); this turns a record into the
// event the ncursesw backend would give for the same key or click.
//
//   K<mods>\t<code>\t<key>       a key pressed: KeyboardEvent.code and .key
//   D<button>\t<x>\t<y>\t<mods>  a mouse button pressed at cell (x, y) (MouseEvent.button)
//   U<button>\t<x>\t<y>\t<mods>  released
//   M<buttons>\t<x>\t<y>\t<mods> the mouse moved (MouseEvent.buttons held)
//   W<dir>\t<x>\t<y>\t<mods>     the wheel turned: dir < 0 up, > 0 down
//   P<text>                      text pasted (UTF-8)
//   R<columns>\t<rows>           the screen's size in cells changed
//
// <mods> is a number: 1 Shift, 2 Ctrl, 4 Alt, 8 Meta (Command).
#pragma once
#include <string_view>

#include "framework/event.h"
#include "framework/geometry.h"

enum class TBrowserInput {
  None,     // nothing for the program (a lone modifier, a key the browser keeps, a bad record)
  Event,    // `event` is set
  Resized,  // `size` is set
};

TBrowserInput TranslateBrowserInput(std::string_view record, TEvent& event, TPoint& size);

// A key by its KeyboardEvent.code and .key with the modifiers held; false when the program
// gets no event for it. Alt+letter takes the key's position from the code (the letter keys are
// where they are whatever the layout) and the letter the layout typed as CharCode; a Ctrl+letter
// is its control code; a Meta combination is left to the browser.
bool BrowserKeyEvent(std::string_view code, std::string_view key, unsigned mods, TEvent& event);
