#pragma once

#include <QDeadlineTimer>
#include <QTest>

// Runs events until the condition holds or the time is up; gives the condition's last value.
// Qt's QTRY macros report to Qt's own test runner, which this suite does not use: with them a
// timeout would go unseen.
template <typename Condition> bool WaitUntil(Condition condition, int timeoutMs = 5000) {
    const QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(5);
    }
    return true;
}
