#include "U_Dorvelle.h"
#include "platform/widgets/Application.h"

int main(int argc, char *argv[]) {
    TApplication application(argc, argv);
    Form1 = new TForm1;
    Form1->showMaximized();
    const int result = application.exec();
    delete Form1;
    return result;
}
