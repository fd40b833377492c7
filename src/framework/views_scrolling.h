// Keyboard scrolling shared by the text views (file viewer, help viewer): the view moves over
// its text whether or not its scroll bars take the keyboard.
#pragma once
#include "framework/event.h"

class TScroller;

// Up/Down/Left/Right by one, PgUp/PgDn by a page less one line, Home/End to the left and right
// edges, Ctrl+PgUp/Ctrl+PgDn (and Ctrl+Home/Ctrl+End) to the top and the bottom. True when the
// key was one of these.
bool ScrollByKey(TScroller& scroller, const TKeyDownEvent& key);
