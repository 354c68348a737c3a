#include "U_Dorvelle.h"
#include "U_DorvelleInfo.h"
#include "WindowIcon.h"
#include "cli/CommandLine.h"
#include "language/Language.h"
#ifdef DORVELLE_FAST_CANVAS
#include "fastcanvas/FontConfigWarmUp.h"
#endif
#include "widgets/Application.h"

#include <QGuiApplication>

int main(int argc, char *argv[]) {
    // With arguments the program exports a picture without any window.
    if (const std::optional<int> code = RunCommandLine(argc, argv))
        return *code;

#ifdef DORVELLE_FAST_CANVAS
    // The fonts' configuration loads while the application connects to the display.
    TFontConfigWarmUp fonts;
#endif
    // Before the application object, so that its catalogs outlive it.
    TTranslations translations(ProgramArguments(argc, argv));
    TApplication application(argc, argv, translations.Catalog());
    translations.Install();
    application.setWindowIcon(WindowIcon());
    // Desktops find the program's entry, and with it its name and icon, by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral(DORVELLE_APP_ID));
#ifdef DORVELLE_FAST_CANVAS
    fonts.Wait();
#endif
    Form1 = new TForm1;
    Form1->showMaximized();
    InfoForm = new TInfoForm;
    const int result = application.exec();
    delete InfoForm;
    delete Form1;
    return result;
}
