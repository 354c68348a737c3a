#pragma once

#include "ui_U_DorvelleInfo.h"
#include "widgets/Form.h"

#include <QStringList>

// The background window: a short history of the rods, in a read-only text. Closing it only
// hides it; showing it again brings it back as it was.
class TInfoForm : public TForm, public Ui::TInfoFormDescription {
    Q_OBJECT
public:
    explicit TInfoForm(QWidget *parent = nullptr);

    // The text's lines, each ending with a line break.
    static const QStringList &HistoryLines();
};

extern TInfoForm *InfoForm;
