// The combination-count dialog of the displacement-method program: nc, when the combinations
// are typed by hand.
#pragma once

class TDialog;
class TInputLine;

// Tab order: the count's input line (3 characters), " ~1~ Продолжить" (cmOK), " Отказ"
// (cmCancel). `line` receives the input line.
TDialog* MakeCombinationCountDialog(TInputLine*& line);
