// Driving the real main window from a program that pictures or times it
// (not a test): finding controls by their object names and letting the event
// loop run.
#pragma once

#include <QCoreApplication>
#include <QEventLoop>
#include <QString>
#include <QTimer>
#include <QWidget>

namespace qinghe::driving {

template <typename T>
T* Find(QWidget* window, const char* name) {
    return window->findChild<T*>(QString::fromUtf8(name));
}

// Runs the event loop until `done` holds.
template <typename Done>
void WaitFor(Done done) {
    while (!done())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
}

// Runs the event loop for `ms` milliseconds, so that what was asked is drawn.
inline void Settle(int ms = 200) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

}  // namespace qinghe::driving
