// Each BAD_CASE is a message table the build must refuse; without it the file must build.
#include "fw/wnd.h"

class Frame : public CFrameWnd
{
    void OnPaint() {}

    static const fw::MsgEntry entries[];
    static const fw::MsgMap messageMap;
#if BAD_CASE != 2
    friend consteval fw::TableOf<Frame> tableOf(const Frame* /*unused*/,
                                                fw::NotFrom<Frame> /*unused*/)
    {
        return {&messageMap};
    }
#endif
};

constinit const fw::MsgEntry Frame::entries[] = {
    fw::onPaint<&Frame::OnPaint>(),
    fw::endOfMap(),
};
#if BAD_CASE == 1
// A grand-base: the frame's own handlers would be skipped.
constinit const fw::MsgMap Frame::messageMap = fw::messageMapOf<Frame, CWnd>(Frame::entries);
#elif BAD_CASE == 3
// A table with tables above it cannot be the root.
constinit const fw::MsgMap Frame::messageMap = fw::messageMapOf<Frame>(Frame::entries);
#else
constinit const fw::MsgMap Frame::messageMap = fw::messageMapOf<Frame, CFrameWnd>(Frame::entries);
#endif
