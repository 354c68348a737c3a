#pragma once

// The program's two windows made and deleted as its main routine does it, for whatever drives
// the program in a process of its own (the window tests' fixture, a fuzz target, a benchmark):
// the main window, a new TForm1 in the global Form1, shown with its initial settings, and the
// background window, a new TInfoForm in the global InfoForm, hidden. Needs the application
// object.
#include "app/U_Dorvelle.h"
#include "app/U_DorvelleInfo.h"

enum class TMainWindowShown { AtItsSize, Maximized };

inline void MakeProgramWindows(TMainWindowShown shown) {
    Form1 = new TForm1;
    if (shown == TMainWindowShown::Maximized)
        Form1->showMaximized();
    else
        Form1->show();
    InfoForm = new TInfoForm;
}

// With the main window go every window it made.
inline void DeleteProgramWindows() {
    delete InfoForm;
    InfoForm = nullptr;
    delete Form1;
    Form1 = nullptr;
}
