// The colour dialog's texts share one translation context, whichever file they are in.
#pragma once

#include <QCoreApplication>

namespace fw {

struct DialogText
{
    Q_DECLARE_TR_FUNCTIONS(ColourDialog)
};

}  // namespace fw
