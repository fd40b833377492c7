// The windows of the dialog-window tutorial. Each builder makes its window afresh, centred on
// the desktop, with its initial values already set, so nothing the student typed in an earlier
// showing survives. The caller runs the window modally and disposes of it.
#pragma once
#include <cstdint>

class TDialog;

// The transfer record of both input-line windows: three strings in the data-file form (a length
// byte, then up to the line's maximum of characters in CP866).
struct TInputLinesRecord {
  uint8_t Line1[51];
  uint8_t Line2[11];
  uint8_t Line3[21];
};

// The transfer record of the clusters window: two 16-bit words, low byte first.
struct TClustersRecord {
  uint8_t Radio[2];  // the selected item
  uint8_t Check[2];  // a bit for every checked item
};

// Initial values: the sample sentence cut to its first 50 characters in line 1 and, in the
// second window, "0.00" and "*.dat"; the second radio item; all three check boxes.
TInputLinesRecord FirstInputLinesRecord();
TInputLinesRecord SecondInputLinesRecord();
TClustersRecord InitialClustersRecord();

// The opening window: no buttons, it ends when it is closed.
TDialog* NewOpeningWindow();
// The buttons lesson: the first button (cmOK) focused, the second (cmYes) the default.
TDialog* NewButtonsLesson();
// The input-line windows: "Продолжить" (cmOK, the default) and "Вернуться" (cmYes), the focus
// on line 1.
TDialog* NewFirstInputLinesWindow();
TDialog* NewSecondInputLinesWindow();
// The clusters window: the focus on the radio buttons.
TDialog* NewClustersWindow();
