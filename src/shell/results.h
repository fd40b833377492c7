// The results files: viewing one in a window and printing one.
#pragma once
#include <string>

// Asks for a results file and shows it in a text-file window; the name chosen becomes the one
// printing offers first.
void ViewResults();

// Offers the last results file for printing (or asks for another) and prints its printable part.
// A printer that takes longer than a moment is not waited for: its end is looked at while the
// complex is idle.
void PrintResults();

// Shows the printer's failure for every print that has failed since it was started (called
// while idle; never waits).
void ReportEndedPrintJobs();

// The printable part of a report: the lines from the ".." line on (".." included), without the
// lines that begin with "*", each converted from CP866 and ended with a line end. Empty when the
// report has no ".." line. Stops where the application reports its memory reserve in use, and
// after as much of the file as a viewer reads. openError (when given) is 0 when the file was
// read, otherwise an errno value or kNotRegularFile: a FIFO or a device is never read.
std::string PrintableText(const std::string& fileName, int* openError);
