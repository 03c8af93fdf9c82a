#pragma once
// Window messages between the program's own windows: custom events sent synchronously, with the
// two parameters of a window message.
#include <QCoreApplication>
#include <QEvent>

constexpr int WM_USER = 1024;

class TMessage : public QEvent {
public:
    TMessage(int msg, qintptr wParam, qintptr lParam)
        : QEvent(static_cast<QEvent::Type>(msg)), Msg(msg), WParam(wParam), LParam(lParam) {}
    int Msg;
    qintptr WParam;
    qintptr LParam;
    qintptr Result = 0;
};

// Sends the message to target and returns once its handler has run; returns the handler's result.
inline qintptr SendMessage(QObject* target, int msg, qintptr wParam, qintptr lParam)
{
    if (!target)
        return 0;
    TMessage m(msg, wParam, lParam);
    QCoreApplication::sendEvent(target, &m);
    return m.Result;
}
