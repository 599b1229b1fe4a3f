// Each BAD_CASE is a table entry the build must refuse; without it the file must build.
#include "fw/message_map.h"

struct Target : CCmdTarget
{
    void Good() {}
    void TakesArgument(int /*unused*/) {}
    int ReturnsValue() { return 0; }
};

struct NotATarget
{
    void Good() {}
};

constinit const fw::MsgEntry entries[] = {
    fw::onPaint<&Target::Good>(),
    fw::onCommand<0, 1000, &Target::Good>(),
#if BAD_CASE == 1
    fw::onPaint<&Target::TakesArgument>(),
#elif BAD_CASE == 2
    fw::onPaint<&Target::ReturnsValue>(),
#elif BAD_CASE == 3
    fw::onPaint<&NotATarget::Good>(),
#elif BAD_CASE == 4
    fw::onCommandRange<0, 20, 10, &Target::Good>(),
#elif BAD_CASE == 5
    fw::onMessage<WM_COMMAND, &Target::Good>(),
#endif
    fw::endOfMap(),
};
