// The notice shown once, right after the start of the complex.
#pragma once

void ShowStartupNotice();
