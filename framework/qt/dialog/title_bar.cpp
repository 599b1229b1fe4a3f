#include "dialog/title_bar.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QToolButton>
#include <QWindow>

#include "translations/dialog_text.h"

namespace fw {

namespace {

constexpr int titleHeight = 30;
constexpr int border = 3;

}  // namespace

TitleBar::TitleBar(QWidget& window) : QWidget(&window), m_window(window)
{
    setObjectName(QStringLiteral("titleBar"));
    // The toolkit's parents own what is made here.
    // NOLINTBEGIN(cppcoreguidelines-owning-memory)
    auto* row = new QHBoxLayout(this);
    m_caption = new QLabel(window.windowTitle(), this);
    row->setContentsMargins(8, 2, 2, 2);
    QFont bold = m_caption->font();
    bold.setBold(true);
    m_caption->setFont(bold);
    row->addWidget(m_caption, 1);

    auto* close = new QToolButton(this);
    // NOLINTEND(cppcoreguidelines-owning-memory)
    close->setObjectName(QStringLiteral("closeBox"));
    close->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton, nullptr, this));
    close->setAutoRaise(true);
    // Out of the Tab order, as the window manager's close box is.
    close->setFocusPolicy(Qt::NoFocus);
    close->setAccessibleName(DialogText::tr("Close"));
    connect(close, &QToolButton::clicked, &m_window, &QWidget::close);
    row->addWidget(close);

    // As the toolkit's own decorations around the main window are (Qt 6.4's: a title bar of 30
    // and borders of 3), so that both windows look alike.
    m_window.setContentsMargins(border, titleHeight, border, border);
    m_window.installEventFilter(this);
    fitToWindow();
}

bool TitleBar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &m_window) {
        if (event->type() == QEvent::Resize) {
            fitToWindow();
        } else if (event->type() == QEvent::WindowTitleChange) {
            m_caption->setText(m_window.windowTitle());
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TitleBar::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && m_window.windowHandle() != nullptr &&
        m_window.windowHandle()->startSystemMove()) {
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void TitleBar::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window).darker(110));
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawLine(rect().bottomLeft(), rect().bottomRight());
}

void TitleBar::fitToWindow()
{
    setGeometry(0, 0, m_window.width(), titleHeight);
}

}  // namespace fw
