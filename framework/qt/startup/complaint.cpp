#include "startup/complaint.h"

#include <cstdio>

#include <QCoreApplication>
#include <QFileInfo>
#include <QString>
#include <QStringList>

namespace fw {

void complain(const QString& line)
{
    const QStringList args = QCoreApplication::arguments();
    const QString program =
        args.isEmpty() ? QCoreApplication::applicationName() : QFileInfo(args.first()).fileName();
    std::fprintf(stderr, "%s: %s\n", qPrintable(program), qPrintable(line));
}

}  // namespace fw
