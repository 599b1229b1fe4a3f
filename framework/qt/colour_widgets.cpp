/*
 * Hand-painted colour controls and the text-entry helpers that go with them, each reporting what
 * the user did through a callback. Mouse and key handlers turn input into a swatch index, a hue
 * and saturation, or a luminance, and pass it to `picked` if one is set. The field and the bar
 * don't store that value themselves: their markers move only when setHueSat() or setHsl() is
 * called with it. Those setters also renew the accessible description and schedule the repaint.
 */
#include "colour_widgets.h"

#include <algorithm>

#include <QFocusEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <QStyle>

#include "fw/colour_model.h"

namespace fw {

namespace {

// Steps of the keyboard in the field and the bar: one unit, or ten with Shift.
int stepFor(const QKeyEvent& event)
{
    return (event.modifiers() & Qt::ShiftModifier) != 0 ? 10 : 1;
}

// Arrow keys with modifiers other than Shift (and the keypad flag) belong to someone else.
bool plainOrShifted(const QKeyEvent& event)
{
    // Masking out Shift and the keypad flag leaves zero only if nothing else is held: Shift+Up
    // passes, while Ctrl+Shift+Up still has the Control bit and fails.
    return (event.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) == 0;
}

// A dotted frame, as the classic controls draw focus: the style's own focus frame is a faint
// line in the selection's colour, and a swatch must show focus and selection apart.
void drawFocusFrame(const QWidget& widget, QPainter& painter, const QRect& rect, bool onHighlight)
{
    const QPalette& palette = widget.palette();
    // The callers go on painting after this, so their pen, brush and render hints are put back at
    // the end.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(
        QPen(palette.color(onHighlight ? QPalette::HighlightedText : QPalette::WindowText), 1,
             Qt::DotLine));
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
    painter.restore();
}

// Room around the field's and the bar's colours for the focus frame and the bar's pointer;
// the same for both, so their tops and bottoms line up.
constexpr int Inset = 4;
constexpr QSize FieldArea(240, 180);
constexpr int BarWidth = 20;
constexpr int PointerGap = 2;
// Half the pointer's height. Its length is twice this, so the triangle measures 8 by 8.
constexpr int PointerSize = 4;

}  // namespace

// A COLORREF holds red in its lowest byte, where QRgb holds blue, so the channels are taken out
// one by one instead of the number being passed whole.
QColor toQColor(COLORREF colour)
{
    return {GetRValue(colour), GetGValue(colour), GetBValue(colour)};
}

// --- Swatch ---

Swatch::Swatch(SwatchGrid& grid, int index) : QAbstractButton(&grid), m_grid(grid), m_index(index)
{
    // Checked means selected. A click toggles this swatch's own check before `clicked` is emitted
    // and doesn't clear the others, so SwatchGrid::setSelected() is what brings the whole grid's
    // marks into line.
    setCheckable(true);
    setFocusPolicy(Qt::ClickFocus);
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (m_grid.picked) {
            m_grid.picked(m_index);
        }
    });
}

void Swatch::setColour(COLORREF colour, const QString& name)
{
    m_colour = colour;
    setAccessibleName(name);
    setToolTip(name);
    update();
}

QSize Swatch::sizeHint() const
{
    return {26, 22};
}

void Swatch::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    // The layers go from the outside in: highlight over the whole rect, focus frame one pixel in,
    // colour four pixels in. None hides another, so a swatch can show focus and selection at once.
    // At the hinted 26 by 22 the colour box is 18 by 14.
    const QRect outer = rect();
    if (isChecked()) {
        painter.fillRect(outer, palette().color(QPalette::Highlight));
    }
    if (hasFocus()) {
        drawFocusFrame(*this, painter, outer.adjusted(1, 1, -1, -1), isChecked());
    }
    // A dark edge keeps white and pale swatches apart from the dialog's background.
    const QRect inner = outer.adjusted(4, 4, -4, -4);
    painter.setPen(palette().color(QPalette::Shadow));
    painter.setBrush(toQColor(m_colour));
    painter.drawRect(inner.adjusted(0, 0, -1, -1));
}

void Swatch::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Home:
        case Qt::Key_End:
            // Shift isn't accepted here, unlike in the field and the bar: there is no larger step
            // to ask for, so Shift with an arrow goes to the base class.
            if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
                m_grid.navigate(*this, event->key());
                return;
            }
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Picks this swatch, and the dialog's default button takes the key after that.
            if (m_grid.picked) {
                m_grid.picked(m_index);
            }
            event->ignore();
            return;
        default:
            break;
    }
    // Space is handled by the base class and ends in `clicked`, so it picks just as the mouse
    // does.
    QAbstractButton::keyPressEvent(event);
}

// --- SwatchGrid ---

SwatchGrid::SwatchGrid(int rows, int columns, QWidget* parent) : QWidget(parent), m_columns(columns)
{
    // The grid stands in for its current swatch, for Tab and for its label's mnemonic.
    setFocusPolicy(Qt::StrongFocus);
    auto* layout = new QGridLayout(this);  // NOLINT(cppcoreguidelines-owning-memory): parented
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    const int total = rows * columns;
    m_swatches.reserve(static_cast<std::size_t>(total));
    for (int i = 0; i < total; ++i) {
        auto* swatch = new Swatch(*this, i);  // NOLINT(cppcoreguidelines-owning-memory): parented
        // Cells fill row by row: with 8 columns, index 10 lands in row 1, column 2. A swatch's
        // index is also its place in m_swatches, which swatch() relies on.
        layout->addWidget(swatch, i / columns, i % columns);
        m_swatches.push_back(swatch);
    }
    setCurrent(0);
}

// The index must lie within the grid. A caller whose index may mean "none" has to check it first,
// as setSelected() does.
Swatch& SwatchGrid::swatch(int index) const
{
    return *m_swatches.at(static_cast<std::size_t>(index));
}

void SwatchGrid::setColour(int index, COLORREF colour, const QString& name)
{
    swatch(index).setColour(colour, name);
}

// Checks the swatch at `index` and unchecks the others. An index outside the grid, such as -1,
// clears every check but leaves the current swatch alone, so the grid keeps its Tab stop.
void SwatchGrid::setSelected(int index)
{
    for (Swatch* s : m_swatches) {
        s->setChecked(s->index() == index);
    }
    if (index >= 0 && index < count()) {
        setCurrent(index);
    }
}

// Hands the Tab stop and the focus proxy from the old current swatch to the new one; a negative
// m_current means there is no old one. It neither changes checks nor calls `picked`, so
// setSelected() can use it without calling back into the owner.
void SwatchGrid::setCurrent(int index)
{
    if (index == m_current) {
        return;
    }
    // Only the current swatch is a Tab stop: Tab leaves the grid instead of walking its cells.
    if (m_current >= 0) {
        swatch(m_current).setFocusPolicy(Qt::ClickFocus);
    }
    m_current = index;
    Swatch& next = swatch(index);
    next.setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(&next);
}

void SwatchGrid::navigate(const Swatch& from, int key)
{
    const int last = count() - 1;
    int to = from.index();
    switch (key) {
        // Left and Right run on across the ends of the rows, in reading order.
        case Qt::Key_Left:
            to = std::max(0, to - 1);
            break;
        case Qt::Key_Right:
            to = std::min(last, to + 1);
            break;
        case Qt::Key_Up:
            // Up and Down keep the column, and stay put where there is no further row. In a grid
            // of 48 with 8 columns, Up from 3 stays at 3, and Down from 42 would need 50, past the
            // last index 47, so it stays too.
            to = to >= m_columns ? to - m_columns : to;
            break;
        case Qt::Key_Down:
            to = to + m_columns <= last ? to + m_columns : to;
            break;
        case Qt::Key_Home:
            to = 0;
            break;
        case Qt::Key_End:
            to = last;
            break;
        default:
            return;
    }
    setCurrent(to);
    swatch(to).setFocus(Qt::TabFocusReason);
    // Reported even when the key couldn't move, so an arrow pressed at the grid's edge picks the
    // same swatch again.
    if (picked) {
        picked(to);
    }
}

// --- HueSatField ---

HueSatField::HueSatField(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Qt no longer clears the background before painting, so paintEvent() must cover the whole
    // rect itself, margins included.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::CrossCursor);
}

QSize HueSatField::sizeHint() const
{
    // With the inset on both sides this is 248 by 188, which leaves area() exactly the 240 by 180
    // of FieldArea.
    return FieldArea + QSize(2 * Inset, 2 * Inset);
}

QRect HueSatField::area() const
{
    // Painting, picking and the ring all measure from this rect, so a click lands on the colour
    // drawn under it. Change it here, not in one of them.
    return rect().adjusted(Inset, Inset, -Inset, -Inset);
}

void HueSatField::setHueSat(int hue, int sat)
{
    // The test for an empty description lets the first call through even if its values equal the
    // initial ones; otherwise the field would stay undescribed.
    if (hue != m_hue || sat != m_sat || accessibleDescription().isEmpty()) {
        m_hue = hue;
        m_sat = sat;
        setAccessibleDescription(QStringLiteral("hue %1, saturation %2").arg(hue).arg(sat));
        update();
    }
}

void HueSatField::resizeEvent(QResizeEvent* /*event*/)
{
    // The cached image depends on the size alone, as its luminance is fixed at 120. Moving the
    // ring therefore reuses it instead of working out 43,200 colours again at the hinted size.
    m_image = QImage();
}

void HueSatField::paintEvent(QPaintEvent* /*event*/)
{
    const QRect a = area();
    if (m_image.size() != a.size() && !a.isEmpty()) {
        m_image = QImage(a.size(), QImage::Format_RGB32);
        for (int y = 0; y < a.height(); ++y) {
            // Format_RGB32 keeps one 32-bit QRgb per pixel, which is what allows a row to be
            // written as an array of them.
            auto* line = reinterpret_cast<QRgb*>(m_image.scanLine(y));
            const int sat = colour::satAt(y, a.height());
            for (int x = 0; x < a.width(); ++x) {
                const COLORREF c = colour::fromHsl({colour::hueAt(x, a.width()), sat, 120});
                line[x] = qRgb(GetRValue(c), GetGValue(c), GetBValue(c));
            }
        }
    }
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    painter.drawImage(a.topLeft(), m_image);
    painter.setPen(palette().color(QPalette::Shadow));
    painter.setBrush(Qt::NoBrush);
    // The outline falls just outside the colours: for an area that starts at 4 and is 240 wide,
    // its sides are drawn at 3 and 244, while the colours fill 4 to 243.
    painter.drawRect(a.adjusted(-1, -1, 0, 0));
    if (hasFocus()) {
        drawFocusFrame(*this, painter, rect().adjusted(1, 1, -1, -1), false);
    }

    // A ring in black and white shows up on every colour of the field.
    const QPoint at =
        a.topLeft() + QPoint(colour::xForHue(m_hue, a.width()), colour::yForSat(m_sat, a.height()));
    // Set only after both frames are drawn, as it would cut them off. It keeps a ring near the
    // edge from spilling over the outline and margin.
    painter.setClipRect(a);
    painter.setRenderHint(QPainter::Antialiasing);
    // The white stroke goes over the middle of the wider black one, leaving a thin black line on
    // either side of it.
    painter.setPen(QPen(Qt::black, 3));
    painter.drawEllipse(at, 6, 6);
    painter.setPen(QPen(Qt::white, 1.5));
    painter.drawEllipse(at, 6, 6);
}

void HueSatField::pickAt(QPoint position)
{
    const QRect a = area();
    // During a drag Qt keeps sending moves from beyond the widget, so hueAt() and satAt() can be
    // handed offsets below 0 or past the area's size.
    const QPoint p = position - a.topLeft();
    if (picked) {
        picked(colour::hueAt(p.x(), a.width()), colour::satAt(p.y(), a.height()));
    }
}

void HueSatField::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        pickAt(event->position().toPoint());
        return;
    }
    QWidget::mousePressEvent(event);
}

void HueSatField::mouseMoveEvent(QMouseEvent* event)
{
    // A move event has no button of its own, so the held ones are read from buttons(). Without
    // mouse tracking, moves arrive only while a button is down.
    if ((event->buttons() & Qt::LeftButton) != 0) {
        pickAt(event->position().toPoint());
        return;
    }
    QWidget::mouseMoveEvent(event);
}

void HueSatField::keyPressEvent(QKeyEvent* event)
{
    const int step = stepFor(*event);
    int hue = m_hue;
    int sat = m_sat;
    // A key with other modifiers is turned into 0, which matches no case, so Ctrl+Left takes the
    // default branch and is left to the base class.
    switch (plainOrShifted(*event) ? event->key() : 0) {
        case Qt::Key_Left:
            hue -= step;
            break;
        case Qt::Key_Right:
            hue += step;
            break;
        case Qt::Key_Up:
            sat += step;
            break;
        case Qt::Key_Down:
            sat -= step;
            break;
        default:
            QWidget::keyPressEvent(event);
            return;
    }
    if (picked) {
        // Steps stop at the ends instead of wrapping round: Shift+Left at hue 4 gives -6 and
        // reports 0.
        picked(std::clamp(hue, 0, colour::HueMax), std::clamp(sat, 0, colour::SatMax));
    }
}

// --- LumBar ---

LumBar::LumBar(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QSize LumBar::sizeHint() const
{
    // Across: inset, bar, gap, pointer, inset, or 4 + 20 + 2 + 8 + 4 = 38 pixels. The height is
    // 188, the same as the field's.
    return {Inset + BarWidth + PointerGap + 2 * PointerSize + Inset,
            FieldArea.height() + 2 * Inset};
}

QRect LumBar::bar() const
{
    return {Inset, Inset, BarWidth, height() - 2 * Inset};
}

void LumBar::setHsl(int hue, int sat, int lum)
{
    if (hue != m_hue || sat != m_sat || lum != m_lum || accessibleDescription().isEmpty()) {
        m_hue = hue;
        m_sat = sat;
        m_lum = lum;
        setAccessibleDescription(QStringLiteral("luminance %1").arg(lum));
        update();
    }
}

void LumBar::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    const QRect b = bar();
    // Each row is worked out afresh on every paint, because the colours change with hue and
    // saturation as well as with the size.
    for (int y = 0; y < b.height(); ++y) {
        const COLORREF c = colour::fromHsl({m_hue, m_sat, colour::lumAt(y, b.height())});
        painter.fillRect(b.left(), b.top() + y, b.width(), 1, toQColor(c));
    }
    painter.setPen(palette().color(QPalette::Shadow));
    painter.drawRect(b.adjusted(-1, -1, 0, 0));
    if (hasFocus()) {
        drawFocusFrame(*this, painter, rect().adjusted(1, 1, -1, -1), false);
    }

    // The pointer reaches PointerSize above and below this row. At the bar's first row, y = 4, its
    // upper corner is at 0, so the inset is just enough to keep it inside the widget.
    const int y = b.top() + colour::yForLum(m_lum, b.height());
    // right() is the last pixel inside the bar, hence the 1. The bar fills 4 to 23, the tip stands
    // at 26 and the pointer's base at 34.
    const int tip = b.right() + 1 + PointerGap;
    const QPolygon pointer({QPoint(tip, y), QPoint(tip + 2 * PointerSize, y - PointerSize),
                            QPoint(tip + 2 * PointerSize, y + PointerSize)});
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette().color(QPalette::WindowText));
    painter.drawPolygon(pointer);
}

// Only the height counts, so a press on the pointer or in the side margins picks as well as one on
// the bar.
void LumBar::pickAt(int y)
{
    const QRect b = bar();
    if (picked) {
        picked(colour::lumAt(y - b.top(), b.height()));
    }
}

void LumBar::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        pickAt(event->position().toPoint().y());
        return;
    }
    QWidget::mousePressEvent(event);
}

void LumBar::mouseMoveEvent(QMouseEvent* event)
{
    if ((event->buttons() & Qt::LeftButton) != 0) {
        pickAt(event->position().toPoint().y());
        return;
    }
    QWidget::mouseMoveEvent(event);
}

void LumBar::keyPressEvent(QKeyEvent* event)
{
    int lum = m_lum;
    switch (plainOrShifted(*event) ? event->key() : 0) {
        case Qt::Key_Up:
            lum += stepFor(*event);
            break;
        case Qt::Key_Down:
            lum -= stepFor(*event);
            break;
        case Qt::Key_PageUp:
            // The page keys move by ten with or without Shift, as they don't ask stepFor().
            lum += 10;
            break;
        case Qt::Key_PageDown:
            lum -= 10;
            break;
        case Qt::Key_Home:
            lum = colour::LumMax;
            break;
        case Qt::Key_End:
            lum = 0;
            break;
        default:
            QWidget::keyPressEvent(event);
            return;
    }
    if (picked) {
        picked(std::clamp(lum, 0, colour::LumMax));
    }
}

// --- ColourPreview ---

ColourPreview::ColourPreview(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize ColourPreview::sizeHint() const
{
    return {96, 44};
}

void ColourPreview::setColours(COLORREF original, COLORREF current)
{
    m_original = original;
    m_current = current;
    setAccessibleDescription(QStringLiteral("original %1; new %2")
                                 .arg(QString::fromStdString(colour::describeColour(original)),
                                      QString::fromStdString(colour::describeColour(current))));
    update();
}

void ColourPreview::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    const QRect inner = rect().adjusted(1, 1, -1, -1);
    const int half = inner.width() / 2;
    painter.fillRect(QRect(inner.left(), inner.top(), half, inner.height()), toQColor(m_original));
    // Sized as the remainder, so the two halves always meet and fill the box, whatever the
    // rounding of `half`.
    painter.fillRect(QRect(inner.left() + half, inner.top(), inner.width() - half, inner.height()),
                     toQColor(m_current));
    painter.setPen(palette().color(QPalette::Shadow));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

// --- FieldValidator ---

FieldValidator::FieldValidator(int max, QObject* parent) : QValidator(parent), m_max(max)
{}

// Text that parses is Acceptable. Other text made only of digits and blanks is Intermediate, so
// the user can type on; anything else is Invalid, and a line edit refuses the key. Empty text that
// doesn't parse counts as Intermediate, since all_of() is true for no characters, so a field can
// be cleared.
QValidator::State FieldValidator::validate(QString& input, int& /*pos*/) const
{
    if (colour::parseFieldValue(input.toStdString(), m_max)) {
        return Acceptable;
    }
    const bool digitsOrBlanks = std::all_of(input.cbegin(), input.cend(), [](QChar c) {
        return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char(' ') ||
               c == QLatin1Char('\t');
    });
    return digitsOrBlanks ? Intermediate : Invalid;
}

// --- ColourEdit ---

ColourEdit::ColourEdit(QWidget* parent) : QLineEdit(parent)
{}

void ColourEdit::setWidthInDigits(int digits)
{
    // The style's frame and the line edit's own text margins come on top of the digits.
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    // Measured in the font and style of the moment; the fixed width doesn't follow a later change
    // of either.
    const int text = fontMetrics().horizontalAdvance(QString(digits, QLatin1Char('0')));
    setFixedWidth(text + 2 * frame + 2 * 2 + 8);
}

void ColourEdit::focusOutEvent(QFocusEvent* event)
{
    // The base class goes first, so its own focus handling is over before the owner is called and
    // perhaps sets new text.
    QLineEdit::focusOutEvent(event);
    // A context menu of the field takes the focus for a moment; editing goes on after it.
    if (event->reason() != Qt::PopupFocusReason && finished) {
        finished();
    }
}

void ColourEdit::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // QLineEdit holds back its own editing signals while a validator finds the text unacceptable,
    // but `finished` is called regardless, so the receiver must check the text. It must also
    // accept repeats: Enter reports once, and leaving the field reports again.
    if (enter && finished) {
        finished();
    }
    const bool up = event->key() == Qt::Key_Up;
    if ((up || event->key() == Qt::Key_Down) && stepped && plainOrShifted(*event)) {
        // Only a signed step leaves here, +10 for Shift+Up and -1 for Down. The text isn't touched
        // and no limit is applied; both are up to the receiver.
        stepped(up ? stepFor(*event) : -stepFor(*event));
        return;
    }
    // Enter goes on to the dialog's default button; the line edit ignores it.
    QLineEdit::keyPressEvent(event);
}

}  // namespace fw
