/*
 * Sets up the background window once, filling its text from a fixed list of lines; after that it
 * is only shown and hidden.
 */
#include "U_DorvelleInfo.h"

TInfoForm *InfoForm = nullptr;

TInfoForm::TInfoForm(QWidget *parent) : TForm(11, parent) {
    // Creates the client area and the text control used below, so it comes first.
    setupUi(this);
    ScaleToScreen(Client);
    move(223, 72); // the form's designed place; its size comes with the form
    SetOuterSize(size());
    // Without this the window would count among those that keep the program running, and closing
    // it last could end the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    SetClientColour(Client);
    RichEdit1->setAccessibleName(tr("History of the rods"));
    // join puts breaks only between the lines, so the last one gets its own here.
    RichEdit1->setPlainText(HistoryLines().join(u'\n') + u'\n');
}

const QStringList &TInfoForm::HistoryLines() {
    // Translated once, at the first call; a translator installed later does not change the text.
    static const QStringList lines{
        tr("BACKGROUND"),
        QString(),
        tr("Rods for multiplication, for division and even for the extraction of "
           "square roots"),
        tr("were described in a book published in 1617 by the inventor of "
           "logarithms, one of"),
        tr("several devices he made to take the labour out of multiplying and "
           "dividing. The"),
        tr("rods stayed in use for a long time afterwards, and became a favourite "
           "way of"),
        tr("showing school pupils how multiplication works."),
        QString(),
        tr("At the end of the 1800s two Frenchmen, a civil engineer and a "
           "mathematician,"),
        tr("improved on those rods. Their set of rulers allows both multiplication "
           "and"),
        tr("division without adding up the digits in the parallelograms of the "
           "older rods:"),
        tr("the answer is read straight off the rulers, one digit per rod."),
        QString(),
        tr("The current implementation handles only multiplication."),
        QString(52, u'-'),
    };
    return lines;
}
