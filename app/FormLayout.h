#pragma once

#include <QRect>
#include <QSize>
#include <vector>

class QWidget;

// Whether a control must be wide and tall enough for its caption.
enum class CaptionRoom { Needed, None };

// A control's place on the form as designed for a text height of 13 pixels.
struct DesignedPlace {
    QWidget *widget;
    QRect rect; // relative to the widget's parent
    CaptionRoom caption = CaptionRoom::Needed;
};

// Puts every control at its designed place, scaled to the form's font and
// widened or heightened as much as the widest or tallest caption needs, and
// sizes the form's client area to match.
void placeControls(QWidget *form, QSize designedClient, const std::vector<DesignedPlace> &places);
