#include "dialog/key_steps.h"

#include <QKeyEvent>

namespace fw {

int keyStep(const QKeyEvent& event)
{
    return (event.modifiers() & Qt::ShiftModifier) != 0 ? 10 : 1;
}

bool plainOrShifted(const QKeyEvent& event)
{
    return (event.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) == 0;
}

}  // namespace fw
