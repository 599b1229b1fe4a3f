// Another client can send the program's windows client messages of any type, and the toolkit
// says each one it does not know in a line of its own: a flood of them floods standard error and
// keeps the loop busy writing. The first is said, in the program's name; the rest are not.
#pragma once

#include <QtGlobal>

namespace fw {

class UnknownMessageLines
{
public:
    UnknownMessageLines();
    UnknownMessageLines(const UnknownMessageLines&) = delete;
    UnknownMessageLines& operator=(const UnknownMessageLines&) = delete;
    UnknownMessageLines(UnknownMessageLines&&) = delete;
    UnknownMessageLines& operator=(UnknownMessageLines&&) = delete;
    ~UnknownMessageLines();

private:
    static UnknownMessageLines*& active() noexcept;
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text);

    QtMessageHandler m_previous = nullptr;
    bool m_said = false;
};

}  // namespace fw
