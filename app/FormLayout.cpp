/*
 * Places a form's controls by scaling their designed rectangles. The first pass finds one factor
 * for each axis, starting from the font's height and raised by captions that need more room; the
 * second applies both factors to every control and the form's size follows.
 */
#include "FormLayout.h"

#include <QFontMetrics>
#include <QWidget>
#include <algorithm>

namespace {

constexpr double kDesignedTextHeight = 13.0;

QRect scaled(const QRect &rect, double sx, double sy)
{
    return QRect(qRound(rect.x() * sx), qRound(rect.y() * sy), qRound(rect.width() * sx), qRound(rect.height() * sy));
}

} // namespace

void placeControls(QWidget *form, QSize designedClient, const std::vector<DesignedPlace> &places)
{
    const double textScale = QFontMetrics(form->font()).height() / kDesignedTextHeight;
    double sx = textScale;
    double sy = textScale;
    for (const DesignedPlace &place : places) {
        if (place.caption == CaptionRoom::None)
            continue;
        const QSize needed = place.widget->sizeHint();
        // A place 80 wide whose caption wants 100 raises sx to at least 1.25, for the whole form.
        sx = std::max(sx, double(needed.width()) / place.rect.width());
        sy = std::max(sy, double(needed.height()) / place.rect.height());
    }
    for (const DesignedPlace &place : places)
        place.widget->setGeometry(scaled(place.rect, sx, sy));
    form->resize(qRound(designedClient.width() * sx), qRound(designedClient.height() * sy));
}
