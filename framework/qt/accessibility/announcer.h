// What the dialog has to tell a screen reader that no control's own change would say: a
// notification, spoken wherever the focus is. It takes no room and paints nothing.
#pragma once

#include <QTimer>
#include <QWidget>

namespace fw {

class Announcer final : public QWidget
{
public:
    explicit Announcer(QWidget* parent);

    void say(const QString& text);
    // Says `text` once nothing more has been asked for a moment: a stream of changes, such as
    // the pointer's colour while it moves, is heard as its last one, not as a flood.
    void sayWhenSettled(const QString& text);

private:
    QTimer m_settle;
    QString m_pending;
};

}  // namespace fw
