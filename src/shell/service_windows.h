// The windows of the service menu: the information window about the complex, the catalogue of
// its programs, the change of the current directory and the calculator.
#pragma once

void ShowAbout();
void ShowCatalogue();
void ChangeDirectory();
void OpenCalculator();
