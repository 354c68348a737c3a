#pragma once

#include "sheets/ScreenSheet.h"
#include "sheets/SheetsPreview.h"

#include <QTimer>
#include <QWidget>
#include <chrono>
#include <optional>

// Shows a preview of sheets (TSheetsPreview) at its full size, for a scroll area: a paint draws
// only the sheets in the part painted, each drawn once for the preview it belongs to, at the
// screen's device pixel ratio, its strips copied from pictures kept while the strips look the
// same. A new layout is shown at once, unless the last came less than a frame ago: then at the
// end of that frame, the last one given by then, so that keys typed faster than frames come are
// drawn once a frame, and the last always.
class TSheetsPreviewView : public QWidget {
    Q_OBJECT
public:
    explicit TSheetsPreviewView(QWidget *parent = nullptr);

    // The sheets of a new layout, or none.
    void Show(std::optional<TSheetLayout> layout);
    // Whether a layout given now would wait for the end of a frame.
    bool InFrame() const { return frame_.isActive(); }
    // How long a frame lasts; a sixtieth of a second unless set.
    void SetFrame(std::chrono::milliseconds length) { frame_.setInterval(length); }
    // The whole preview of the last layout given, as shown; a null image when there are no
    // sheets.
    QImage Image();
    // Gives back the sheets and strips drawn so far, as a closed window does; a paint draws them
    // again.
    void Release();
    int DrawnSheets() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void showNow(std::optional<TSheetLayout> layout);
    void frameEnded();

    TStripPictures pictures_;
    std::optional<TSheetsPreview> preview_;
    bool waiting_ = false; // a layout given within the frame waits in `next_`
    std::optional<TSheetLayout> next_;
    QTimer frame_;
};
