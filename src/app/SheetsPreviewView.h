#pragma once

#include "sheets/SheetsPreview.h"

#include <QWidget>
#include <optional>

// Shows a preview of sheets (TSheetsPreview) at its full size, for a scroll area: a paint draws
// only the sheets in the part painted, each drawn once for the preview it belongs to.
class TSheetsPreviewView : public QWidget {
    Q_OBJECT
public:
    explicit TSheetsPreviewView(QWidget *parent = nullptr);

    // The sheets of a new layout, or none.
    void Show(std::optional<TSheetLayout> layout);
    // The whole preview as shown; a null image when there are no sheets.
    QImage Image();
    // Gives back the sheets drawn so far, as a closed window does; a paint draws them again.
    void Release();
    int DrawnSheets() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::optional<TSheetsPreview> preview_;
};
