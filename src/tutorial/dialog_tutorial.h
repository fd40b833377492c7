// The dialog-window tutorial of the Service menu: a chain of modal windows on the desktop of the
// running application that teaches closing a window, choosing and pressing buttons, moving
// between and editing input lines, and working with radio buttons and check boxes. It changes no
// task data and keeps nothing between runs.
#pragma once

void RunDialogTutorial();
