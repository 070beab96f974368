// SIGTERM, SIGHUP and SIGINT (a logout, a closed terminal, Ctrl+C) as requests to end the
// session, delivered by the event loop. The handler only writes the signal's number to a
// pipe; the rest runs when the loop reads it. One instance at a time.
#pragma once

#include <QObject>

class QSocketNotifier;

class ZkTerminationSignals : public QObject {
    Q_OBJECT
public:
    explicit ZkTerminationSignals(QObject* parent = nullptr);
    // Gives the signals their default handling back.
    ~ZkTerminationSignals() override;

signals:
    void received(int signal);

private slots:
    void readSignal();

private:
    QSocketNotifier* m_notifier = nullptr;  // owned by this object
};
