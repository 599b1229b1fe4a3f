// A line on standard error from the running program, named as its own start-up lines name it.
#pragma once

class QString;

namespace fw {

// Writes "<program>: <line>" where the program is the name it was started by.
void complain(const QString& line);

}  // namespace fw
