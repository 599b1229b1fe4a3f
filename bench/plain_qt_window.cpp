// The toolkit's floor for the benchmarks: the main window's content written straight against
// Qt Widgets, with nothing of the class layer. A white window with one button, ending when it
// is closed.
//
//   plain-qt-window [CLIENT_WIDTHxCLIENT_HEIGHT]
//
// The frame's outer top-left goes to (25,25), as the main window's does; the client size comes
// from the command line because only the window manager knows its frame's size.
#include <QApplication>
#include <QPalette>
#include <QPushButton>
#include <QWidget>

#include <cstdio>

#include "size_arg.h"

int main(int argc, char** argv)
{
    long width = 385;
    long height = 175;
    // QApplication takes its own options out of argv first.
    const QApplication app(argc, argv);
    if (argc > 2 || (argc == 2 && !parseSize(argv[1], width, height))) {
        std::fprintf(stderr, "usage: %s [WIDTHxHEIGHT]\n", argv[0]);
        return 2;
    }

    QWidget window;
    window.setWindowTitle(QStringLiteral("Plain Qt window"));
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, Qt::white);
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    // A top-level's position is its frame's: the window manager puts the outer top-left there.
    window.move(25, 25);
    window.resize(static_cast<int>(width), static_cast<int>(height));

    QPushButton button(QStringLiteral("Colour dialog"), &window);
    button.setGeometry(12, 12, 138, 50);
    button.setDefault(true);

    window.show();
    return QApplication::exec();
}
