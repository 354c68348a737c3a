#include "U_Dorvelle.h"
#include "U_DorvelleInfo.h"
#include "platform/widgets/Application.h"

int main(int argc, char *argv[]) {
    TApplication application(argc, argv);
    Form1 = new TForm1;
    Form1->showMaximized();
    InfoForm = new TInfoForm;
    const int result = application.exec();
    delete InfoForm;
    delete Form1;
    return result;
}
