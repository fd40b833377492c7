// The reading matter beside the programs: the instruction texts and the context help.
#pragma once
#include <cstdint>

// The instruction texts, by the number the commands pass: 1 the arch program, 2 the rules of
// work with the complex, 3 the force method, 4 stability, 5 the displacement method.
const char* InstructionFileName(int number);

// Opens the instruction text in a text-file window, or says that its file is missing.
void ShowInstruction(int number);

// The help file, looked for in the current directory and read anew for each F1.
extern const char* const kHelpFileName;

// Shows the help window at the topic of the context, modally; when the help file cannot be
// read it says so and returns false.
bool ShowContextHelp(uint16_t helpCtx);
