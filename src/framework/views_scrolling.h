// Keyboard scrolling shared by the text views (file viewer, help viewer): the view moves over
// its text whether or not its scroll bars take the keyboard.
#pragma once
#include <string>
#include <vector>

#include "framework/event.h"

class TDrawBuffer;
class TScroller;

// Up/Down/Left/Right by one, PgUp/PgDn by a page less one line, Home/End to the left and right
// edges, Ctrl+PgUp/Ctrl+PgDn (and Ctrl+Home/Ctrl+End) to the top and the bottom. True when the
// key was one of these.
bool ScrollByKey(TScroller& scroller, const TKeyDownEvent& key);

// Fills the buffer with blanks and puts the part of text line `index` that is visible from
// column deltaX on; a line past the end stays blank.
void DrawVisibleLine(TDrawBuffer& buffer, const std::vector<std::u32string>& lines, int index,
                     int deltaX, int width, uint8_t color);
