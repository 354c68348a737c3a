#include "U_Dorvelle.h"
#include "U_DorvelleInfo.h"
#include "WindowIcon.h"
#include "canvas/FontConfigWarmUp.h"
#include "cli/CommandLine.h"
#include "widgets/Application.h"

#include <QGuiApplication>

int main(int argc, char *argv[]) {
    // With arguments the program exports a picture without any window.
    if (const std::optional<int> code = RunCommandLine(argc, argv))
        return *code;

    // The fonts' configuration loads while the application connects to the display.
    TFontConfigWarmUp fonts;
    TApplication application(argc, argv);
    application.setWindowIcon(WindowIcon());
    // Desktops find the program's entry, and with it its name and icon, by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral(DORVELLE_APP_ID));
    fonts.Wait();
    Form1 = new TForm1;
    Form1->showMaximized();
    InfoForm = new TInfoForm;
    const int result = application.exec();
    delete InfoForm;
    delete Form1;
    return result;
}
