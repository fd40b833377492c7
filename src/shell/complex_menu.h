// The menu bar of the complex: the service menu and the four programs' menus.
#pragma once
#include "framework/menu.h"

TMenu* ComplexMenu();
