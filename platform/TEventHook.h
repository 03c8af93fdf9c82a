#pragma once
// Runs a function on the events of the object it watches: for the events that the forms library
// reports as handlers and Qt only as events (leaving a drop-down, a context-menu click).
#include <QEvent>
#include <QObject>
#include <functional>

class TEventHook : public QObject {
public:
    TEventHook(QObject* watched, std::function<bool(QEvent*)> handler)
        : QObject(watched), FHandler(std::move(handler))
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override { return FHandler(e); }

private:
    std::function<bool(QEvent*)> FHandler;
};
