// The colour dialog's own controls: the swatch grids, the hue/saturation field, the luminance
// bar, the preview and the text fields. None of them keeps a colour of its own beyond what it
// shows: each reports the user's choice through a callback, and the dialog tells it what to show
// from the model.
//
// Hand-written because the toolkit has no colour picking controls apart from its own colour
// dialog, which keeps settings files.
#pragma once

#include <functional>
#include <vector>

#include <QAbstractButton>
#include <QImage>
#include <QLineEdit>
#include <QValidator>
#include <QWidget>

#include "fw/types.h"

namespace fw {

[[nodiscard]] QColor toQColor(COLORREF colour);

class SwatchGrid;

// One cell of a grid: a button that shows a colour, speaks its name and is checked while it is
// the selected swatch.
class Swatch final : public QAbstractButton
{
public:
    Swatch(SwatchGrid& grid, int index);

    [[nodiscard]] int index() const noexcept { return m_index; }
    [[nodiscard]] COLORREF colour() const noexcept { return m_colour; }
    void setColour(COLORREF colour, const QString& name);

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    SwatchGrid& m_grid;
    int m_index;
    COLORREF m_colour = 0;
};

// Rows of swatches that take one Tab stop between them, like a list: the arrow keys move
// through the cells and pick the colour they land on, as the mouse does.
class SwatchGrid final : public QWidget
{
public:
    SwatchGrid(int rows, int columns, QWidget* parent);

    // A swatch was picked by click, Space, Enter or an arrow key.
    std::function<void(int index)> picked;

    [[nodiscard]] int count() const noexcept { return static_cast<int>(m_swatches.size()); }
    [[nodiscard]] Swatch& swatch(int index) const;
    void setColour(int index, COLORREF colour, const QString& name);
    // -1 selects none. The Tab stop follows the selection.
    void setSelected(int index);
    // The swatch Tab and the label's mnemonic land on.
    [[nodiscard]] Swatch& current() const { return swatch(m_current); }

private:
    friend class Swatch;
    void navigate(const Swatch& from, int key);
    void setCurrent(int index);

    std::vector<Swatch*> m_swatches;  // children of this widget
    int m_columns;
    int m_current = -1;
};

// Hue across, saturation down from its maximum at the top, painted at the middle luminance.
class HueSatField final : public QWidget
{
public:
    explicit HueSatField(QWidget* parent);

    std::function<void(int hue, int sat)> picked;
    void setHueSat(int hue, int sat);
    // Where the colours are, in the widget's coordinates.
    [[nodiscard]] QRect area() const;

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void pickAt(QPoint position);

    QImage m_image;  // the field at the area's size, made when first needed
    int m_hue = 0;
    int m_sat = 0;
};

// Luminance from its maximum at the top down to black, for the current hue and saturation, with
// a pointer beside it.
class LumBar final : public QWidget
{
public:
    explicit LumBar(QWidget* parent);

    std::function<void(int lum)> picked;
    void setHsl(int hue, int sat, int lum);
    // Where the colours are, in the widget's coordinates.
    [[nodiscard]] QRect bar() const;

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void pickAt(int y);

    int m_hue = 0;
    int m_sat = 0;
    int m_lum = 0;
};

// The colour the dialog opened with beside the one OK gives.
class ColourPreview final : public QWidget
{
public:
    explicit ColourPreview(QWidget* parent);

    void setColours(COLORREF original, COLORREF current);

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    COLORREF m_original = 0;
    COLORREF m_current = 0;
};

// A field takes what the model's parser takes: keys and pastes that cannot become a number are
// refused as they come; digits that are not one yet (nothing, blanks) wait for the commit.
class FieldValidator final : public QValidator
{
public:
    FieldValidator(int max, QObject* parent);
    State validate(QString& input, int& pos) const override;

private:
    int m_max;
};

// A line edit that hands its text over when editing ends by any route (Enter, Tab, a click
// elsewhere, a mnemonic), whether or not the text is acceptable, so the owner can take or refuse
// it. Up and Down step a numeric field.
class ColourEdit final : public QLineEdit
{
public:
    explicit ColourEdit(QWidget* parent);

    std::function<void()> finished;
    std::function<void(int delta)> stepped;

    // Wide enough for this many digits.
    void setWidthInDigits(int digits);

protected:
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace fw
